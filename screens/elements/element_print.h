// Elements only print layouts hold: the header and footer bands and the
// markers the script places (screen start and end, page break, page number).
#pragma once

#include "screens/elements/element_group.h"

enum PrintBandKind : int {
    PrintBandHeader = 0,
    PrintBandFooter = 1,
};

class CPrintBandElement : public CBoundGroupElement {
public:
    explicit CPrintBandElement(PrintBandKind kind) : m_kind(kind) {}

    PrintBandKind GetBandKind() const { return m_kind; }
    // Its rows go to the page composer's header or footer, one below the
    // other; the print position ends below them.
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;

private:
    PrintBandKind m_kind;
};

// Markers differ from the plain element only in how they print, and print
// only while visible: a screen's start and end open and close a keep group.
class CScreenStartMarker : public CScreenElement {
public:
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;
};
class CScreenEndMarker : public CScreenElement {
public:
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;
};
// The page ends here.
class CPageBreakMarker : public CScreenElement {
public:
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;
};
// The page number at the marker's column on the current row.
class CPageNumberMarker : public CScreenElement {
public:
    bool Print(CPrintDocument* printer, int* boundCount, int* filledCount) override;
};
