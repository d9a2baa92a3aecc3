// The body of a print job: the elements of the block being printed hang
// below it, and their Print operations place texts, lines, arrows, pictures,
// page numbers, page breaks and keep groups through it. Positions are
// offsets from the document cursor's row and column; printing a row moves
// the cursor down. It owns the composer of the running print and the
// progress task of the print's progress dialog.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "screens/elements/element_group.h"
#include "screens/elements/element_print.h"
#include "screens/elements/view.h"
#include "screens/printing/print_composer.h"

class CControlOwner;
class CProgressTask;

class CPrintDocument : public CBoundGroupElement, public CPrintProgress {
public:
    // Opens the progress dialog and creates the print's progress task.
    CPrintDocument();
    // Closes the progress dialog when it is still open.
    ~CPrintDocument() override;

    // ---- The print.
    // A fresh cursor (80 columns, no row limit), a new composer and, for
    // pages, the output's document; then the progress at 0 and the dialog
    // shown.
    bool Start(bool textFile);
    // The job's end of a block: prints the children, keeps the block unless
    // nothing printed or every bound field in it is empty, lays it out and
    // deletes the children. False on a layout or GUI failure.
    bool Flush();
    // page above 0: "Pagina: <page>", with the step prompt when asked;
    // 0: the share of the layout read. Then a cancel stops the parse.
    void UpdateProgress(int page, bool prompt) override;
    // Ends the pages (not for a text file) and drops the composer; the
    // progress tells the outcome. False when the print did not succeed.
    bool Finish();
    // The dialog closes now (before a preview opens).
    void CloseProgress();
    // The file-line item goes before its output does.
    void ReleaseTextOutput();

    void SetStepMode(bool step) { m_step = step; }
    bool IsStepMode() const { return m_step; }
    bool IsCancelled() const { return m_cancelled; }
    // Cancelled by the user, or failed without a message.
    void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    // Failed with a message of its own (a text file that could not be written).
    void SetFailed() { m_failed = true; }
    bool IsTextFile() const { return m_textFile; }
    CPageComposer* GetComposer() const { return m_composer.get(); }
    CProgressTask* GetProgress() const { return m_progress.get(); }

    // ---- What the elements' Print operations use.
    // Alignment 1: the text ends at the column. Otherwise the text wraps at
    // width (its own length when 0, never past the last column) on blanks;
    // each break moves the cursor one row down. "&&" prints as "&", a
    // single "&" not at all; expand: "@@" placeholders are filled in.
    void PutText(const std::string* text, int rowOffset, int columnOffset, int style, int alignment, int width,
                 bool expand);
    void AddLine(int rowOffset, int columnOffset, int styleWord, int op, int count, int lineStyle, int width,
                 bool horizontal);
    // endRowOffset is relative like rowOffset; endColumn is on the cursor's grid.
    void AddArrow(int rowOffset, int columnOffset, int style, int endRowOffset, int endColumn, int arrowStyle);
    void AddBitmap(const std::string& file, char substitute, int rowOffset, int columnOffset, int style);
    // Nothing when printing to a text file.
    void PageBreak();
    void AddPageNumber(int rowOffset, int columnOffset);
    void BeginKeep();
    void EndKeep();
    // A mark before the items of a section; EndSection with discard drops
    // the items added since.
    size_t BeginSection();
    void EndSection(bool discard, size_t mark);
    void StartBand(PrintBandKind kind);
    void EndBand(PrintBandKind kind);
    // One past the lowest row an item was placed in since the mark was set.
    int GetBottomRow() const { return m_bottomRow; }
    void SetBottomRow(int row) { m_bottomRow = row; }

    // ---- Element operations.
    // A toggle goes first in the row reached, at column 0.
    void PlaceChild(CScreenElement* child, CInstructionToggleElement* toggle) override;

private:
    void AddItem(std::unique_ptr<CPrintItem> item);

    // Owns the print items the composer makes: not the output's view, which
    // a dying item would otherwise tell to forget the output.
    std::unique_ptr<CElementView> m_itemOwner;
    std::unique_ptr<CPageComposer> m_composer;
    std::unique_ptr<CProgressTask> m_progress;
    bool m_step = false;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_textFile = false;
    int m_bottomRow = 0;
};
