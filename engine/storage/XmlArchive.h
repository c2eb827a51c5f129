#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/EnumInfo.h"

namespace engine {

// Reads and writes one record as the XML text of the save files. Each record class lists the members it
// saves once, in file order, in a member table:
//
//     void ArchiveMembers(engine::XmlArchive& a) { a("strPlayerName", strPlayerName); a("iCOIN", iCoin); }
//
// The same table writes and reads. Writing gives the files' exact layout: the declaration, the root named
// after the record with the two schema namespaces, one element per member, list items as <string>, empty
// lists as empty elements and a text that holds nothing (an empty optional) left out. Reading is lenient
// about what it does not know: unknown elements are skipped and a member without an element keeps its
// value. A value that cannot be read (a word where a number belongs, an unknown enum name), a wrong root
// or text that is not XML fails the whole read, so a damaged file is never half-applied.
class XmlArchive {
  public:
    ~XmlArchive();
    XmlArchive(const XmlArchive&) = delete;
    XmlArchive& operator=(const XmlArchive&) = delete;

    bool isReading() const { return reading_; }

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, value);
    }

    // The record as UTF-8 XML text, without a byte-order mark.
    template <class R>
    static std::string Write(std::string_view rootName, R& record) {
        XmlArchive a(false);
        a.BeginDocument(rootName);
        record.ArchiveMembers(a);
        return a.EndDocument();
    }

    // Reads `text` into `record`, which holds its defaults. On failure `error` says why (for a log line);
    // the record may then hold part of the file and should be thrown away.
    template <class R>
    static bool Read(std::string_view text, std::string_view rootName, R& record, std::string& error) {
        XmlArchive a(true);
        if (!a.OpenDocument(text, rootName, error)) return false;
        record.ArchiveMembers(a);
        return a.Finish(error);
    }

  private:
    struct Impl;
    explicit XmlArchive(bool reading);

    void BeginDocument(std::string_view rootName);
    std::string EndDocument();
    bool OpenDocument(std::string_view text, std::string_view rootName, std::string& error);
    bool Finish(std::string& error);

    void Visit(std::string_view name, int& v);
    void Visit(std::string_view name, bool& v);
    void Visit(std::string_view name, std::string& v);
    void Visit(std::string_view name, std::optional<std::string>& v);
    void Visit(std::string_view name, std::vector<std::string>& v);
    void EnumValue(std::string_view name, int& v, const EnumInfo& info);
    bool BeginObject(std::string_view name);
    void EndObject();

    template <class E>
    requires std::is_enum_v<E>
    void Visit(std::string_view name, E& v) {
        int i = static_cast<int>(v);
        EnumValue(name, i, EnumInfoOf<E>());
        v = static_cast<E>(i);
    }

    template <class R>
    requires requires(R r, XmlArchive& a) { r.ArchiveMembers(a); }
    void Visit(std::string_view name, R& nested) {
        if (!BeginObject(name)) return;
        nested.ArchiveMembers(*this);
        EndObject();
    }

    bool reading_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
