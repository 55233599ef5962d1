/*
 * Finds a sans font file through fontconfig and keeps one open SDL2_ttf face for each style,
 * resizing it on demand. Get goes through Face, which looks up the file, starts SDL2_ttf and opens
 * the face on first use, then sets the size wanted. Metrics calls Get only for a size it has not
 * measured yet. Since all sizes of a style share one face, a pointer from an earlier Get changes
 * size with a later one.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {
// Loads a configuration of its own and frees it before returning. The path belongs to the match
// pattern, so it is copied into the string before that pattern is destroyed. Any failure gives "".
std::string MatchFile(const char* query) {
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
    if (pattern) {
        // Both substitutions must come before FcFontMatch, which expects a pattern already
        // completed by the configuration's rules and the defaults.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* path = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            file = reinterpret_cast<const char*>(path);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

// A match that is not a TrueType or OpenType file cannot be opened by SDL2_ttf.
bool Usable(const std::string& file) {
    // Compares from the last character back and lowers only the file's letters, so the extension
    // must be passed in lower case: "A.TTF" ends with ".ttf".
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return file.size() > e.size() && std::equal(e.rbegin(), e.rend(), file.rbegin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return ends(".ttf") || ends(".otf");
}

std::string FindFont(FontStyle style) {
    const bool bold = style == FontStyle::Bold;
    // The generic family goes first; the named one is tried when the first match is missing or has
    // another extension, such as ".pfb".
    for (const char* query :
         {bold ? "sans-serif:bold" : "sans-serif", bold ? "DejaVu Sans:bold" : "DejaVu Sans"}) {
        std::string file = MatchFile(query);
        if (!file.empty() && Usable(file)) return file;
    }
    Debug::Log(std::string("No sans font found by fontconfig; text will not be drawn (") +
               (bold ? "bold" : "regular") + ")");
    return {};
}
}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Faces must be closed before TTF_Quit shuts the library down.
    for (Open& o : open_) TTF_CloseFont(o.font);
    if (ttfStarted_) TTF_Quit();
}

const std::string& FontLibrary::FontFile(FontStyle style) {
    // Both styles are looked up on the first call, whichever is asked for, and the results last
    // for the rest of the run.
    static const std::string regular = FindFont(FontStyle::Regular);
    static const std::string bold = FindFont(FontStyle::Bold);
    return style == FontStyle::Bold ? bold : regular;
}

bool FontLibrary::available() const {
    return !FontFile(FontStyle::Regular).empty();
}

_TTF_Font* FontLibrary::Get(int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Open* face = Face(style, pixelSize);
    if (!face) return nullptr;
    if (face->size != pixelSize) {
        // On failure the recorded size stays as it was, so the next call tries again.
        if (TTF_SetFontSize(face->font, pixelSize) != 0) {
            Debug::Log(std::string("Could not set the font size: ") + TTF_GetError());
            return nullptr;
        }
        face->size = pixelSize;
    }
    return face->font;
}

const FontLibrary::LineMetrics* FontLibrary::Metrics(int pixelSize, FontStyle style) {
    // Clamped before the search so that the key matches what Get uses: 900 and 512 share one
    // entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    for (const Measured& m : measured_) {
        if (m.size == pixelSize && m.style == style) return &m.metrics;
    }
    TTF_Font* font = Get(pixelSize, style);
    if (!font) return nullptr;
    measured_.push_back(Measured{
        pixelSize, style, LineMetrics{TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)}});
    return &measured_.back().metrics;
}

// The style's face, opened at the first size asked for.
FontLibrary::Open* FontLibrary::Face(FontStyle style, int pixelSize) {
    for (Open& o : open_) {
        if (o.style == style) return &o;
    }
    std::string file = FontFile(style);
    // Without a bold file, the bold style gets a second face on the regular file.
    if (file.empty()) file = FontFile(FontStyle::Regular);
    if (file.empty()) return nullptr;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) return nullptr;
        ttfStarted_ = true;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        Debug::Log("Could not open the font " + file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The pointer returned holds only until another style is opened, as the vector may then move
    // its elements.
    open_.push_back(Open{style, pixelSize, font});
    return &open_.back();
}

}  // namespace lanehop
