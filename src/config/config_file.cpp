/*
 * Turns a configuration image into a file and back: a 35-byte header carrying the image's own
 * version, then the body, then a checksum byte that makes the XOR of the body plus the checksum
 * wrap to zero. Writing works on a copy, so the password is cleared for the file only, and hands
 * the whole file to WriteFileDurably. Reading checks the header, the length and the checksum
 * before it touches the image, so the image changes only on success. The working-file helpers wrap
 * these two, and a failed start-up read falls back to the default body.
 */
#include "config/config_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "config/default_image.h"
#include "config/durable_file.h"
#include "config/general_section.h"

namespace krx {
namespace {

constexpr std::string_view kWriterHeaderTemplate = "[KRXControllerConfiguration_v01.00]";
constexpr std::string_view kReaderPreset = "[KRXControllerConfiguration_v--.--]";
constexpr std::size_t kHeaderVersionOffset = 29;
constexpr std::size_t kHeaderVersionSize = 5;
constexpr std::size_t kBodyVersionOffset = 3;  // the "01.02" of "v.01.02"

}  // namespace

// The result is the two's complement of the XOR. An XOR of 0x12 gives 0xED + 1 = 0xEE, and 0x12 +
// 0xEE wraps to 0, which is the test ReadConfigFile makes. An XOR of 0 gives 0x100, which the cast
// turns into 0.
std::uint8_t ConfigFileChecksum(const std::uint8_t* body, std::size_t size) {
    std::uint8_t x = 0;
    for (std::size_t i = 0; i < size; ++i) x ^= body[i];
    return static_cast<std::uint8_t>((x ^ 0xFF) + 1);
}

int WriteConfigFile(const ConfigImage& image, const std::string& fileName) {
    if (fileName.empty()) return kConfigFileCannotOpen;

    // The five version characters after "_v" come from body bytes 3..7. A file therefore carries
    // the version of the image written, not the one this reader expects.
    std::string header(kWriterHeaderTemplate);
    for (std::size_t i = 0; i < kHeaderVersionSize; ++i) {
        header[kHeaderVersionOffset + i] = static_cast<char>(image.u8(kBodyVersionOffset + i));
    }

    // The administrative password never goes into a file.
    std::vector<std::uint8_t> body(image.body().begin(), image.body().end());
    for (std::size_t i = 0; i < general_layout::kSysPasswordWidth; ++i) {
        body[general_layout::kSysPassword + i] = 0;
    }
    const std::uint8_t checksum = ConfigFileChecksum(body.data(), body.size());

    std::vector<std::uint8_t> file(header.begin(), header.end());
    file.insert(file.end(), body.begin(), body.end());
    file.push_back(checksum);
    return WriteFileDurably(fileName, file) ? kConfigFileOk : kConfigFileCannotOpen;
}

int ReadConfigFile(ConfigImage& image, const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open()) return kConfigFileCannotOpen;

    std::array<char, kConfigFileHeaderSize> header{};
    // The preset's prefix equals the expected one. An empty file, or one that ends inside the
    // header, therefore passes the prefix test and is reported as another version.
    std::copy(kReaderPreset.begin(), kReaderPreset.end(), header.begin());
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (in.bad()) return kConfigFileCannotOpen;
    in.clear();  // a short header still compares, with the preset in the missing places

    const std::string_view got(header.data(), header.size());
    if (got.substr(0, kConfigFileHeaderPrefixSize) !=
        kConfigFileHeader.substr(0, kConfigFileHeaderPrefixSize)) {
        return kConfigFileUnknownFormat;
    }
    if (got != kConfigFileHeader) return kConfigFileWrongVersion;

    std::vector<std::uint8_t> rest(kBodySize + 1);
    in.read(reinterpret_cast<char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
    if (in.bad()) return kConfigFileCannotOpen;
    // Exactly the body and the checksum byte must follow the header; any bytes after them are
    // never read.
    if (static_cast<std::size_t>(in.gcount()) != rest.size()) return kConfigFileUnknownFormat;

    std::uint8_t x = 0;
    for (std::size_t i = 0; i < kBodySize; ++i) x ^= rest[i];
    if (static_cast<std::uint8_t>(x + rest[kBodySize]) != 0) return kConfigFileUnknownFormat;

    std::copy_n(rest.begin(), kBodySize, image.body().begin());
    return kConfigFileOk;
}

void ReadWorkingFile(ConfigImage& image, const std::string& fileName) {
    if (ReadConfigFile(image, fileName) != kConfigFileOk) ApplyDefaultBody(image);
}

int WriteWorkingFile(const ConfigImage& image, const std::string& fileName) {
    return WriteConfigFile(image, fileName);
}

std::string_view OpenResultMessage(int result) {
    switch (result) {
        case kConfigFileCannotOpen:
            return "Невозможно открыть файл";
        case kConfigFileUnknownFormat:
            return "Неизвестный формат файла";
        case kConfigFileWrongVersion:
            return "Несоответствие версий! Файл не может быть использован для "
                   "конфигурирования этого устройства.";
        default:
            return {};
    }
}

}  // namespace krx
