/*
 * Reads archive name fields and derives a one-byte writer key from a date, or from today's local
 * date.
 */
#include "core/archive/archive_format.h"

#include <cstring>
#include <ctime>

namespace archive_format {

bool ReadNameField(const uint8_t* field, std::string& name) {
    const void* end = std::memchr(field, '\0', kNameSize);
    // Fails, leaving name unchanged, when no zero byte lies within kNameSize.
    if (end == nullptr) return false;
    name.assign(reinterpret_cast<const char*>(field), static_cast<const uint8_t*>(end) - field);
    return true;
}

uint8_t WriterKeyForDate(int year, int month, int day) {
    // Only the sum's low 8 bits remain; a sum of 512 becomes 0, so kDefaultWriterKey is returned
    // instead.
    const uint8_t key = static_cast<uint8_t>(day * 7 + month * 31 + year);
    return key != 0 ? key : kDefaultWriterKey;
}

uint8_t WriterKeyForToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return WriterKeyForDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace archive_format
