// ImageFile: pictures to and from files and memory with SDL2_image (loaded on first use, see
// ImageLibrary): screenshots written as PNG, downloaded icons read from PNG or JPEG bytes and kept as
// JPEG.
//
// Bytes from outside are looked at before they are decoded: only PNG and JPEG are taken (by their
// own signature, whatever a name or a server says), and the size in the header is checked against a
// limit first, so a small file cannot make the decoder build a huge picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

class Texture;

class ImageFile {
public:
    enum class Kind { Unknown, Png, Jpeg };
    struct Header {
        Kind kind = Kind::Unknown;
        int width = 0;  // 0 when the header could not be read
        int height = 0;
    };

    static constexpr int kMaxDecodedSide = 1024;

    // False (reason in the log) if the file could not be written.
    static bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width,
                        int height);

    // The kind and size a PNG or JPEG says it has, without decoding it.
    static Header Probe(std::string_view bytes);
    // An RGBA8 texture of a PNG or JPEG no wider or higher than maxSide; nullptr and *error otherwise.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string* error,
                                           int maxSide = kMaxDecodedSide);
    // The texture as JPEG bytes (quality 0..100); empty if it could not be encoded.
    static std::string EncodeJpeg(const Texture& texture, int quality = 90);
};

}  // namespace lanehop
