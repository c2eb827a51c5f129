/*
 * Turns the command line into a filled options object or a single error line. Each word is split
 * at '=' if needed, matched against the known flags, and its value is fetched and checked by small
 * local helpers. Rules about combinations run after the loop, so the order of flags does not
 * matter. When a flag with a value is repeated, the last one wins.
 */
#include "engine/play/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {
// Accepts text only if the number uses all of it: "12x" stops at the x and fails, as do "+5", " 5"
// and a number too large for T. The value may already be overwritten on failure, so callers must
// look at the result first.
template <class T>
bool Whole(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool Size(std::string_view text, int& w, int& h) {
    auto x = text.find('x');
    // Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails on its
    // second half, "720x2".
    if (x == std::string_view::npos) return false;
    constexpr int kMax = 16384;
    return Whole(text.substr(0, x), w) && Whole(text.substr(x + 1), h) && w > 0 && h > 0 && w <= kMax &&
           h <= kMax;
}
}  // namespace

bool LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error) {
    // Starts from the defaults, so nothing is left over from earlier use. After a failure, out
    // still holds the flags read before the error.
    out = LaunchOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only words starting with "--" are split, and only at the first '=': "--data-dir=a=b"
        // gives the value "a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        auto value = [&](std::string& v) {
            if (inlineValue) {
                v = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moves the outer loop's index too, so the value is not read again as a flag. The
                // word is taken whatever it looks like, even if it starts with dashes.
                v = args[++i];
            } else {
                error = flag + " needs a value";
                return false;
            }
            // Rejecting "--store=" keeps an empty string free to mean that the flag was not given.
            if (v.empty()) {
                error = flag + " needs a value";
                return false;
            }
            return true;
        };
        auto noValue = [&] {
            if (!inlineValue) return true;
            error = flag + " takes no value";
            return false;
        };
        std::string v;
        if (flag == "--headless") {
            if (!noValue()) return false;
            out.headless = true;
        } else if (flag == "--quiet") {
            if (!noValue()) return false;
            out.quiet = true;
        } else if (flag == "--fresh-data") {
            if (!noValue()) return false;
            out.freshData = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after help, so a bad flag later in the line still fails.
            if (!noValue()) return false;
            out.help = true;
        } else if (flag == "--play") {
            if (!value(out.playFile)) return false;
        } else if (flag == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (flag == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (flag == "--settings") {
            if (!value(out.settingsFile)) return false;
        } else if (flag == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (flag == "--store") {
            if (!value(out.store)) return false;
        } else if (flag == "--frames") {
            // Parsed into a local first, so frames stays unset until the number has passed its
            // check.
            int n = 0;
            if (!value(v)) return false;
            if (!Whole(v, n) || n < 0) {
                error = "--frames needs a whole number of at least 0, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (flag == "--size") {
            if (!value(v)) return false;
            if (!Size(v, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (1 to 16384), not '" + v + "'";
                return false;
            }
        } else if (flag == "--seed") {
            int n = 0;
            if (!value(v)) return false;
            if (!Whole(v, n)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            out.seed = n;
        } else {
            // Quotes the word as typed, including any "=value" that was cut from flag.
            error = "unknown flag '" + args[i] + "'";
            return false;
        }
    }
    // Tests whether the flag was given, not its number, so "--frames 0" clashes as well.
    if (out.frames && !out.playFile.empty()) {
        error = "--frames and --play do not combine: the script decides how long the game runs";
        return false;
    }
    if (!out.screenshot.empty() && (out.headless || !out.frames)) {
        error = "--screenshot needs the window and --frames N: the picture is taken after the last frame";
        return false;
    }
    return true;
}

const char* LaunchOptions::Usage() {
    // Nothing ties this text to the branches in Parse, so a new flag has to be added in both
    // places.
    return "usage: escape [flags]\n"
           "  --headless         run with no window and no sound, fixed 1/60 s steps (tests use it)\n"
           "  --play FILE        run a play script, exit non-zero at the first failed line\n"
           "  --frames N         run N steps, then exit\n"
           "  --screenshot FILE  with --frames N in the window: write a PNG of the last frame\n"
           "  --data-dir DIR     the data folder (default $XDG_DATA_HOME/hollow-manor,\n"
           "                     else ~/.local/share/hollow-manor, else ./data)\n"
           "  --fresh-data       empty the data folder first (only one this program made)\n"
           "  --settings FILE    extra settings, over content/settings.json and <data dir>/settings.json\n"
           "  --content DIR      the game's content folder (default: the setting \"contentDir\", else\n"
           "                     ../share/hollow-manor/content or ../../content beside the program)\n"
           "  --store NAME       the target store (setting \"store\")\n"
           "  --size WxH         screen size in pixels\n"
           "  --seed N           seed of the random generator\n"
           "  --quiet            do not echo the engine log to stderr\n"
           "  --help             this text\n";
}

}  // namespace engine
