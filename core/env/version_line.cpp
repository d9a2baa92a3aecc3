#include "core/env/environment.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/env/gui_link.h"

namespace {

// The windowing layer's text follows only when this much room is left.
constexpr size_t kRoomForGuiText = 128;

// Longest build date text that is read at all.
constexpr size_t kMaxBuildDate = 255;

int MonthIndex(const std::string& name) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (name == kMonths[i]) return i;
    }
    return -1;
}

long Field(const std::string& text, size_t position, size_t length) {
    return std::strtol(text.substr(position, length).c_str(), nullptr, 10);
}

}  // namespace

std::string ComputeBuildId(const std::string& buildDate, int32_t programYear) {
    // "Mmm dd yyyy hh:mm:ss": every field at its fixed column.
    if (buildDate.size() > kMaxBuildDate || buildDate.size() < 20) return std::string();
    const int month = MonthIndex(buildDate.substr(0, 3));
    if (month < 0) return std::string();

    // Calendar arithmetic without the time zone: both moments are local
    // times with daylight saving off, so only their distance matters.
    std::tm base{};
    base.tm_year = programYear - 1 - 1900;
    base.tm_mday = 1;
    std::tm built{};
    built.tm_mon = month;
    built.tm_mday = static_cast<int>(Field(buildDate, 4, 2));
    built.tm_year = static_cast<int>(Field(buildDate, 7, 4)) - 1900;
    built.tm_hour = static_cast<int>(Field(buildDate, 12, 2));
    built.tm_min = static_cast<int>(Field(buildDate, 15, 2));
    built.tm_sec = static_cast<int>(Field(buildDate, 18, 2));
    const long long d = static_cast<long long>(timegm(&built)) - static_cast<long long>(timegm(&base));

    char text[64];
    std::snprintf(text, sizeof text, "%lld.%lld.%lld", d / 86400, (d % 86400) / 3600, (d % 86400) % 3600);
    return text;
}

std::string CProgramEnvironment::VersionLine(size_t length) {
    // Texts go in as %s arguments of a fixed format, never as formats.
    const std::string& variant = GetVariantCodeText();
    const std::string& buildId = GetBuildId();
    const int needed =
        std::snprintf(nullptr, 0, "%s (Versie %d.%d Productcode %.2s%04i-%.2s-%.2s-%.4s-%s)\n", m_title.c_str(),
                      m_versionMajor, m_versionMinor, m_productCode.c_str(), static_cast<int>(m_programYear),
                      m_codePartA.c_str(), m_codePartB.c_str(), variant.c_str(), buildId.c_str());
    if (needed < 0) return std::string();
    std::string line(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(&line[0], line.size(), "%s (Versie %d.%d Productcode %.2s%04i-%.2s-%.2s-%.4s-%s)\n", m_title.c_str(),
                  m_versionMajor, m_versionMinor, m_productCode.c_str(), static_cast<int>(m_programYear),
                  m_codePartA.c_str(), m_codePartB.c_str(), variant.c_str(), buildId.c_str());
    line.resize(static_cast<size_t>(needed));

    if (line.size() > length) {
        // Cut: no room for anything behind it.
        line.resize(length);
        return line;
    }
    if (!line.empty() && length - line.size() >= kRoomForGuiText) {
        if (CGuiLink* gui = GetGuiLink()) line += gui->GetVersionText();
        if (line.size() > length) line.resize(length);
    }
    return line;
}
