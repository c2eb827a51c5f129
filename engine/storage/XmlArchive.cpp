/*
 * Converts a record to and from XML through a pugixml tree, with one set of visits serving both
 * directions. Writing starts the tree in BeginDocument, lets the record's visits append elements
 * and serialises the result in EndDocument. Reading parses and checks the tree in OpenDocument,
 * then each visit looks its element up by name. Visits act on the top of a shared node stack, so
 * BeginDocument or OpenDocument has to run first. A bad value does not stop the visits; it is
 * noted and becomes a failure in Finish.
 */
#include "engine/storage/XmlArchive.h"

#include <charconv>

#include <pugixml.hpp>

#include "engine/core/NestingLimit.h"

namespace engine {

namespace {
constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kSchema = "http://www.w3.org/2001/XMLSchema";
constexpr const char* kListItem = "string";

// Whitespace-only text stays when it is an element's whole content (a text of spaces), and line ends are
// kept as written, so every text the writer writes reads back unchanged.
constexpr unsigned kParseFlags = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

// For " 42\n", b is 1 and e is 2, so substr(1, 2) gives "42"; blank text gives an empty view. The
// result points into the argument's characters, which must outlive it.
std::string_view TrimXmlSpace(std::string_view s) {
    constexpr std::string_view ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// All character data of an element, CDATA included; comments and child elements are not text.
std::string TextOf(pugi::xml_node n) {
    // One text can be split over several nodes, so the pieces are joined: "12<!-- x -->3" gives
    // "123".
    std::string out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

bool IsNil(pugi::xml_node n) {
    auto nil = n.attribute("xsi:nil");
    return nil && TrimXmlSpace(nil.value()) == "true";
}

// `out` is written only on success, so a member keeps its value when its text is bad. from_chars
// accepts a minus but no plus, which is why a leading plus is stripped by hand.
bool ParseInt(std::string_view raw, int& out) {
    std::string_view s = TrimXmlSpace(raw);
    // One sign at most: "+5" reads as 5, "+-5" and "++5" are not numbers.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    }
    if (s.empty()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Both tests are needed: "12abc" stops early without an error code, while 3000000000 does not
    // fit a 32-bit int and sets one.
    if (ec != std::errc{} || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool ParseBool(std::string_view raw, bool& out) {
    std::string_view s = TrimXmlSpace(raw);
    if (s == "true" || s == "1") {
        out = true;
        return true;
    }
    if (s == "false" || s == "0") {
        out = false;
        return true;
    }
    return false;
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};
}  // namespace

struct XmlArchive::Impl {
    pugi::xml_document doc;
    // The open elements, root first. It must not be empty when current() is called, and each
    // successful BeginObject needs one EndObject.
    std::vector<pugi::xml_node> stack;
    std::string error;

    pugi::xml_node current() const { return stack.back(); }

    // Reading: the member's element, or none (the member keeps its value).
    pugi::xml_node Find(std::string_view name) const { return current().child(std::string(name).c_str()); }
    pugi::xml_node Add(std::string_view name) { return current().append_child(std::string(name).c_str()); }

    // The text "abc" in an int member iCOIN gives: bad value 'abc' for integer 'iCOIN'.
    void Fail(std::string_view name, std::string_view what, std::string_view value) {
        if (!error.empty()) return;  // the first fault is the one worth reporting
        error = "bad value '" + std::string(TrimXmlSpace(value)) + "' for " + std::string(what) + " '" +
                std::string(name) + "'";
    }
};

XmlArchive::XmlArchive(bool reading) : reading_(reading), impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl type to destroy it.
XmlArchive::~XmlArchive() = default;

void XmlArchive::BeginDocument(std::string_view rootName) {
    auto decl = impl_->doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    // The declared encoding is that of the original in-memory writer; readers ignore it, the bytes are UTF-8.
    decl.append_attribute("encoding") = "utf-16";
    auto root = impl_->doc.append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi") = kSchemaInstance;
    root.append_attribute("xmlns:xsd") = kSchema;
    impl_->stack.push_back(root);
}

std::string XmlArchive::EndDocument() {
    StringWriter w;
    // The tree already holds a declaration, so pugixml adds none of its own. Indented output ends
    // in a newline, which the next line drops.
    impl_->doc.save(w, "  ", pugi::format_indent, pugi::encoding_utf8);
    if (!w.out.empty() && w.out.back() == '\n') w.out.pop_back();
    return std::move(w.out);
}

bool XmlArchive::OpenDocument(std::string_view text, std::string_view rootName, std::string& error) {
    // The encoding is passed explicitly because the declaration written by BeginDocument says
    // utf-16 although the bytes are UTF-8. pugixml parses its own copy, so `text` need not outlive
    // the call.
    auto result = impl_->doc.load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_utf8);
    if (!result) {
        error = std::string("malformed XML: ") + result.description() + " at offset " +
                std::to_string(result.offset);
        return false;
    }
    if (!NestingLimit::XmlWithin(impl_->doc)) {
        error = NestingLimit::Refusal();
        return false;
    }
    pugi::xml_node root = impl_->doc.document_element();
    if (std::string_view(root.name()) != rootName) {
        error =
            "root element is '" + std::string(root.name()) + "', expected '" + std::string(rootName) + "'";
        return false;
    }
    impl_->stack.push_back(root);
    return true;
}

bool XmlArchive::Finish(std::string& error) {
    if (impl_->error.empty()) return true;
    error = impl_->error;
    return false;
}

void XmlArchive::Visit(std::string_view name, int& v) {
    if (!reading_) {
        impl_->Add(name).text().set(v);
        return;
    }
    if (auto n = impl_->Find(name)) {
        std::string t = TextOf(n);
        // An absent element leaves `v` alone without a fault, but an empty one is a fault, since
        // empty text is not a number.
        if (!ParseInt(t, v)) impl_->Fail(name, "integer", t);
    }
}

void XmlArchive::Visit(std::string_view name, bool& v) {
    if (!reading_) {
        impl_->Add(name).text().set(v ? "true" : "false");
        return;
    }
    if (auto n = impl_->Find(name)) {
        std::string t = TextOf(n);
        if (!ParseBool(t, v)) impl_->Fail(name, "bool", t);
    }
}

void XmlArchive::Visit(std::string_view name, std::string& v) {
    if (!reading_) {
        auto n = impl_->Add(name);
        if (!v.empty()) n.text().set(v.c_str());  // an empty text is an empty element
        return;
    }
    if (auto n = impl_->Find(name)) v = IsNil(n) ? std::string() : TextOf(n);
}

void XmlArchive::Visit(std::string_view name, std::optional<std::string>& v) {
    if (!reading_) {
        // An optional holding "" still gets an empty element and reads back as "", while an unset
        // one writes nothing, so on reading the member keeps the value it had.
        if (v) Visit(name, *v);  // no text at all: no element
        return;
    }
    if (auto n = impl_->Find(name)) {
        if (IsNil(n))
            v.reset();
        else
            v = TextOf(n);
    }
}

void XmlArchive::Visit(std::string_view name, std::vector<std::string>& v) {
    if (!reading_) {
        auto list = impl_->Add(name);
        for (const auto& item : v) {
            auto n = list.append_child(kListItem);
            if (!item.empty()) n.text().set(item.c_str());
        }
        return;
    }
    auto list = impl_->Find(name);
    if (!list) return;
    // Children with other names are skipped, and an empty item element still counts as an empty
    // string, so positions in the list are kept.
    for (auto n = list.child(kListItem); n; n = n.next_sibling(kListItem)) v.push_back(TextOf(n));
}

void XmlArchive::EnumValue(std::string_view name, int& v, const EnumInfo& info) {
    if (!reading_) {
        auto n = impl_->Add(name);
        if (const std::string* s = info.NameOf(v))
            n.text().set(s->c_str());
        else
            n.text().set(v);  // a type without a name table, or a value outside it
        return;
    }
    auto n = impl_->Find(name);
    if (!n) return;
    std::string t = TextOf(n);
    // `s` is a view into `t`, so `t` has to stay alive until the lookups below are done.
    std::string_view s = TrimXmlSpace(t);
    if (info.ValueOf(s, v)) return;
    // A plain number is accepted only for a type without a name table; with a table, the text has
    // to be found there.
    if (info.values.empty() && ParseInt(s, v)) return;
    impl_->Fail(name, info.typeName.empty() ? "enum" : info.typeName, t);
}

bool XmlArchive::BeginObject(std::string_view name) {
    pugi::xml_node n = reading_ ? impl_->Find(name) : impl_->Add(name);
    // Happens only when reading a member that has no element. Nothing was pushed, so the caller
    // must not call EndObject after false.
    if (!n) return false;
    impl_->stack.push_back(n);
    return true;
}

void XmlArchive::EndObject() {
    impl_->stack.pop_back();
}

}  // namespace engine
