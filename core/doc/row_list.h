// A list of rows of one kind (children, pay slips, ...) of which a number is
// shown. A derived list fills `regels` with its own row class and then runs
// CRowList::CreateChildren, which numbers the rows.
#pragma once

#include <cstdint>

#include "core/doc/derivable_node_array.h"
#include "core/node/data_node.h"

class CRowList;

class CRow : public CDataNode {
    QV_NODE_CLASS(CRow, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())

    QV_RULE(TXTIndexPlus1);
    // True when the row is left empty or is complete.
    QV_RULE(ERRRegelOK);
    QV_RULE(VISEersteRegel);

    // Supplied by each derived row.
    virtual bool IsComplete() = 0;
    virtual bool IsEmpty() = 0;
    // Active and not empty.
    virtual bool IsInUse();
    // The row index when active, else 0.
    virtual int RowIndex();

    // Takes part while its parent does and its index lies below the list's
    // number of visible rows.
    bool IsActive() override;

    void SetRowIndex(int index) { m_rowIndex = index; }
    int StoredRowIndex() const { return m_rowIndex; }

protected:
    void CreateChildren() override;
    CRowList* ParentList() const;

private:
    int m_rowIndex = 0;
};

class CRowList : public CDataNode {
    QV_NODE_CLASS(CRowList, CDataNode)
public:
    QV_FIELD(bDone, BooleanField())
    QV_FIELD(iAantalZichtbareRegels, NumberField(0, false))

    // Hides empty rows at the end, down to the minimum; answers true.
    QV_RULE(RGLSchonen);
    QV_RULE(ERRBlokOK);
    QV_RULE(ERRIsLeeg);

    // True when inactive or no row is in use.
    virtual bool IsEmpty();
    // Active and not empty.
    virtual bool HasRows();
    // Rows that are complete.
    int CountFilledRows();

    int RowCount() const { return m_rowCount; }
    int MinimumVisibleRows() const { return m_minVisible; }
    CRow* Row(int i) const { return m_regels.At(i); }

    // The minimum number of visible rows.
    void SetDefaults() override;

protected:
    CRowList(int16_t minVisible, int16_t rowCount);
    // Numbers the rows 0, 1, 2 ... in array order; a derived list runs it
    // after it created `regels`.
    void CreateChildren() override;

    CDerivableNodeArray<CRow> m_regels;

private:
    int16_t m_rowCount;
    int16_t m_minVisible;
};
