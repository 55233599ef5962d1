/*
 * Reads and writes PNG and JPEG pictures by way of SDL surfaces and the image library that
 * ImageLibrary::Get provides. Decode first probes the raw bytes for kind and size, refuses what is
 * unknown or too large, and only then runs the decoder and copies the result into a texture.
 * SavePng writes rows in the order given, while Decode and EncodeJpeg flip them between top-first
 * surfaces and bottom-first textures. Failures come back as false, null or an empty string.
 */
#include "platform/render/ImageFile.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/render/ImageLibrary.h"
#include "platform/render/Texture.h"

namespace lanehop {

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Goes through unsigned char because plain char may be signed, and 0xFF would then widen to a huge
// value. There is no bounds check here: callers test the length first.
unsigned At(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// Most significant byte first, as both PNG and JPEG store numbers: 0x01 0x2C gives 1 * 256 + 44 =
// 300.
unsigned BigEndian16(std::string_view bytes, std::size_t at) {
    return (At(bytes, at) << 8) | At(bytes, at + 1);
}

unsigned long BigEndian32(std::string_view bytes, std::size_t at) {
    return (static_cast<unsigned long>(BigEndian16(bytes, at)) << 16) | BigEndian16(bytes, at + 2);
}

// A value that does not fit an int becomes 0, which Decode then reports as a size that cannot be
// read.
int Side(unsigned long value) {
    return value > 0x7FFFFFFFul ? 0 : static_cast<int>(value);
}

// The signature, then the IHDR chunk first: its width and height.
ImageFile::Header ProbePng(std::string_view bytes) {
    ImageFile::Header header{ImageFile::Kind::Png};
    // After the 8 signature bytes come a 4-byte chunk length, the type at 12, the width at 16 and
    // the height at 20, hence 24 bytes. Otherwise the kind is still Png and no size is filled in.
    if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        header.width = Side(BigEndian32(bytes, 16));
        header.height = Side(BigEndian32(bytes, 20));
    }
    return header;
}

// The range 0xC0 to 0xCF holds the start-of-frame markers except for three: 0xC4 defines Huffman
// tables, 0xC8 is reserved and 0xCC sets arithmetic coding conditions.
bool IsFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start-of-frame, which holds the height and the width.
ImageFile::Header ProbeJpeg(std::string_view bytes) {
    ImageFile::Header header{ImageFile::Kind::Jpeg};
    // Starts past the two-byte start-of-image marker that Probe has already checked.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (At(bytes, at) != 0xFF) return header;
        const unsigned marker = At(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length of their own
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return header;  // end, or the scan before any frame
        const std::size_t length = BigEndian16(bytes, at + 2);
        // The length counts its own two bytes, so anything below 2 is malformed.
        if (length < 2) return header;
        if (IsFrameMarker(marker)) {
            // The frame segment holds marker (2), length (2), sample precision (1), height (2) and
            // width (2), so nine bytes must be present.
            if (at + 9 > bytes.size()) return header;
            header.height = static_cast<int>(BigEndian16(bytes, at + 5));
            header.width = static_cast<int>(BigEndian16(bytes, at + 7));
            return header;
        }
        // The marker's two bytes are not in the length: a segment at 2 with length 16 is followed
        // by one at 20.
        at += 2 + length;
    }
    return header;
}

// Callers may pass a null error when they do not want the reason.
void Refused(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// Rows of the surface come top first; a texture keeps row 0 at the bottom.
std::shared_ptr<Texture> ToTexture(SDL_Surface* rgba) {
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    auto& pixels = texture->pixels();
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, both to flip the picture and because the surface's pitch may be wider
        // than its pixels. With three rows, source row 0 lands in texture row 2.
        std::memcpy(pixels.data() + static_cast<std::size_t>(rgba->h - 1 - y) * row,
                    source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    }
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

// An SDL stream that appends whatever is written to a string; it cannot be read or sought.
SDL_RWops* StringSink(std::string& out) {
    SDL_RWops* sink = SDL_AllocRW();  // only its type is set: every callback is ours to fill
    if (!sink) return nullptr;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &out;
    sink->hidden.unknown.data2 = nullptr;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    sink->write = [](SDL_RWops* context, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(context->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not bytes; returning the full count reports
        // success.
        return count;
    };
    sink->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    return sink;
}
}  // namespace

bool ImageFile::SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                        int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) {
        Debug::Log("Could not write " + path + ": " + ImageLibrary::failure());
        return false;
    }
    // The surface borrows the caller's pixels instead of copying them, so they must stay in place
    // until it is freed. The cast is needed because SDL takes a non-const pointer; saving only
    // reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::Log(std::string("Could not make a surface for the screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = image->SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::Log("Could not write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

ImageFile::Header ImageFile::Probe(std::string_view bytes) {
    if (bytes.size() >= sizeof kPngSignature &&
        std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
        return ProbePng(bytes);
    if (bytes.size() >= 3 && At(bytes, 0) == 0xFF && At(bytes, 1) == 0xD8 && At(bytes, 2) == 0xFF)
        return ProbeJpeg(bytes);
    return {};
}

std::shared_ptr<Texture> ImageFile::Decode(std::string_view bytes, std::string* error, int maxSide) {
    const Header header = Probe(bytes);
    if (header.kind == Kind::Unknown) {
        Refused(error, "not a PNG or JPEG picture");
        return nullptr;
    }
    if (header.width <= 0 || header.height <= 0) {
        Refused(error, "a picture whose size cannot be read");
        return nullptr;
    }
    // Checked on the header's numbers, before the decoder can allocate memory for a huge picture.
    // A side equal to maxSide is still accepted.
    if (header.width > maxSide || header.height > maxSide) {
        Refused(error, "a picture of " + std::to_string(header.width) + " x " +
                           std::to_string(header.height) + " pixels, larger than " + std::to_string(maxSide) +
                           " x " + std::to_string(maxSide));
        return nullptr;
    }
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) {
        Refused(error, ImageLibrary::failure());
        return nullptr;
    }
    // The stream reads straight from the caller's bytes without a copy. The 1 passed to the loader
    // below makes it close the stream, on failure too, so no path here closes it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        Refused(error, SDL_GetError());
        return nullptr;
    }
    // The decoder of the kind the bytes say, and no other.
    SDL_Surface* decoded = image->LoadTyped_RW(source, 1, header.kind == Kind::Png ? "PNG" : "JPG");
    if (!decoded) {
        Refused(error, std::string("the picture could not be decoded: ") + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    // The limit was tested against the header alone, so a decoded surface of another size is
    // refused rather than let past it.
    if (decoded->w != header.width || decoded->h != header.height) {
        Refused(error, "the picture's size differs from its header");
    } else if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0)) {
        // The texture has its own copy of the pixels, so both surfaces can be freed afterwards.
        texture = ToTexture(rgba);
        SDL_FreeSurface(rgba);
    } else {
        Refused(error, SDL_GetError());
    }
    SDL_FreeSurface(decoded);
    return texture;
}

// Takes only four-byte RGBA textures, since the row arithmetic below depends on that layout. An
// empty string means that nothing was encoded.
std::string ImageFile::EncodeJpeg(const Texture& texture, int quality) {
    if (texture.format() != Texture::Format::Rgba8 || texture.width() <= 0 || texture.height() <= 0)
        return {};
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) return {};
    const int w = texture.width();
    const int h = texture.height();
    // Holds the flipped rows. The surface points into this buffer, so it must live until the
    // surface is freed.
    std::vector<std::uint8_t> topFirst(static_cast<std::size_t>(w) * h * 4);
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(topFirst.data() + static_cast<std::size_t>(y) * row,
                    texture.pixels().data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    std::string bytes;
    if (SDL_RWops* sink = StringSink(bytes)) {
        // The 1 hands the sink over to be closed by the encoder. A failed save may have written
        // part of the picture already, so those bytes are dropped.
        if (image->SaveJPG_RW(surface, sink, 1, quality) != 0) bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace lanehop
