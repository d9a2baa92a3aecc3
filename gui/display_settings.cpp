/*
 * Keeps one settings object and the optional frame-width source in file-scope globals. Every
 * length below comes from the settings' scale in use through chained truncating integer formulas,
 * from the window width through frame, menu and main area down to the 80-column grid.
 */
#include "gui/display_settings.h"

#include <algorithm>
#include <utility>

namespace {

CDisplaySettings g_settings;
FrameWidthSource g_frameWidth;

}  // namespace

int CDisplaySettings::ComputeScaleFactor(int width, int height) {
    if (width > 0 || height > 0) {
        // Example: 1600 by 900 gives min(200, 150) = 150, and 640 by 480 gives 80, which is raised
        // to 100.
        m_scalePercent = std::max(100, std::min(width * 100 / 800, height * 100 / 600));
    }
    return GetScale();
}

CDisplaySettings& GetDisplaySettings() {
    return g_settings;
}

void ResetDisplaySettingsForTesting() {
    g_settings = CDisplaySettings();
    g_frameWidth = nullptr;
}

void SetFrameWidthSource(FrameWidthSource source) {
    g_frameWidth = std::move(source);
}

int ScaleLength(int n) {
    return n * g_settings.GetScale() / 100;
}

int FrameAllowance() {
    const int frame = g_frameWidth ? g_frameWidth() : 0;
    return frame > 0 ? 2 * frame : 0;
}

int MainClientWidth() {
    return std::max(0, ScaleLength(800) - FrameAllowance());
}

int MenuWidth() {
    return ScaleLength(800) * 34125 / 100000;
}

int MainAreaWidth() {
    return std::max(0, MainClientWidth() - MenuWidth() + 1);
}

int ContentWidth() {
    const int area = MainAreaWidth();
    return area >= 21 ? area - 20 : 0;
}

// Example at scale 100 with a 4-pixel frame: client 800 - 8 = 792, menu 273, main area 792 - 273 +
// 1 = 520, content 500, column 500 / 80 = 6.
int ColumnWidth() {
    return ContentWidth() / 80;
}

int ScaleColumns(int n) {
    return n * ColumnWidth();
}

int ScaleRows(int n) {
    return n * ScaleLength(14);
}

int CharacterColumns(int n) {
    return n * ScaleLength(8);
}

int ColumnsOfCharacters(int n) {
    const int column = ColumnWidth();
    return column > 0 ? n * ScaleLength(8) / column : 0;
}

int WindowWidth() {
    return ScaleLength(800);
}

int WindowHeight() {
    return ScaleLength(600);
}

int ExplanationHeight() {
    return ScaleLength(600) * 65 / 100;
}

int ExplanationOffset() {
    return ScaleLength(4) + MainAreaWidth();
}

int ScrollLineHeight() {
    return ScaleLength(15);
}

int SpacerHeight() {
    return ScaleLength(26);
}

int ContextPaneHeight() {
    return ScaleLength(38);
}
