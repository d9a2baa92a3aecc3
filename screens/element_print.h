// Elements only print layouts hold: the header and footer bands and the
// markers the script places (screen start and end, page break, page number).
#pragma once

#include "screens/element_group.h"

enum PrintBandKind : int {
    PrintBandHeader = 0,
    PrintBandFooter = 1,
};

class CPrintBandElement : public CBoundGroupElement {
public:
    explicit CPrintBandElement(PrintBandKind kind) : m_kind(kind) {}

    PrintBandKind GetBandKind() const { return m_kind; }

private:
    PrintBandKind m_kind;
};

// Markers differ from the plain element only in how they print.
class CScreenStartMarker : public CScreenElement {};
class CScreenEndMarker : public CScreenElement {};
class CPageBreakMarker : public CScreenElement {};
class CPageNumberMarker : public CScreenElement {};
