/*
 * Opens the build's links, composes the contact mail and lists the asset's fields for the visitor.
 * Mail text is escaped in two passes: form-style first, then each plus sign becomes %20.
 */
#include "game/foundation/InfoGame.h"

#include "engine/core/Application.h"
#include "game/foundation/Log.h"

namespace game {

ENGINE_REGISTER_ASSET(InfoGame);

namespace {
// Form-style escaping: UTF-8 bytes, a space becomes '+', everything but letters, digits and "-._~" a %XX.
std::string FormEscape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Unsigned, because a negative char shifted right would index outside the hex digits.
        auto b = static_cast<unsigned char>(ch);
        bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                     b == '.' || b == '_' || b == '~';
        if (plain) {
            out += ch;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first: a newline is byte 10 and becomes %0A, and a two-byte UTF-8
            // letter becomes two such groups.
            out += hex[b >> 4];
            out += hex[b & 0xF];
        }
    }
    return out;
}

// The visitor works on a plain copy, which is stored back only when reading, so a writing pass
// leaves the masked field untouched.
void VisitMasked(engine::FieldVisitor& v, std::string_view name, engine::ObscuredString& masked) {
    std::string plain = masked;
    v(name, plain);
    if (v.isReading()) masked = plain;
}
}  // namespace

void InfoGame::OpenLink(const std::string& link) {
    if (!link.empty()) engine::Application::OpenURL(link);
}

std::string InfoGame::MyEscapeURL(std::string_view text) {
    Log::Info(text);
    std::string escaped = FormEscape(text);
    std::string out;
    for (char ch : escaped) {
        // A plus sign in the input is already %2B by now, so one found here stands for a space: "a
        // +b" becomes "a+%2Bb", then "a%20%2Bb".
        if (ch == '+')
            out += "%20";
        else
            out += ch;
    }
    return out;
}

// Only subject and body are escaped; the address goes in as it stands, so it must already be valid
// in a mailto link.
std::string InfoGame::ContactMailUrl() const {
    std::string subject =
        engine::Application::platform() + " - " + NAME_GAME + " -v" + engine::Application::version();
    return "mailto:" + strEmailReport + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL("Hi Tuvrek, \n");
}

void InfoGame::SentContactMail() const {
    engine::Application::OpenURL(ContactMailUrl());
}

// The strings, odd spellings included, are the names the visitor gets, so changing one stops it
// matching data stored under the old name.
void InfoGame::VisitFields(engine::FieldVisitor& v) {
    v("ePlatform", ePlatform);
    v("strBudleId", strBudleId);
    v("NAME_GAME", NAME_GAME);
    v("strLinkMoreGame", strLinkMoreGame);
    v("strLinkLike", strLinkLike);
    v("strFacebook", strFacebook);
    v("strWebsite", strWebsite);
    v("strPrivacyPolicyLink", strPrivacyPolicyLink);
    v("sprLogoPNG", sprLogoPNG);
    v("strEmailReport", strEmailReport);
    v("strEmailUser", strEmailUser);
    VisitMasked(v, "strAds_IdPublisher", strAds_IdPublisher);
    VisitMasked(v, "strAds_Id_Banner", strAds_Id_Banner);
    VisitMasked(v, "strAds_Id_Interstitital", strAds_Id_Interstitital);
    VisitMasked(v, "strAds_Id_VideoReward", strAds_Id_VideoReward);
    VisitMasked(v, "strAds_Id_Native", strAds_Id_Native);
    VisitMasked(v, "strAds_Open", strAds_Open);
    v("ListTestDevicesId", ListTestDevicesId);
    VisitMasked(v, "strSecondaryAdsId", strSecondaryAdsId);
}

}  // namespace game
