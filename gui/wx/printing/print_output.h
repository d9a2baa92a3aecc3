// The print output: what a print job's view gets from CreatePrintOutput. It
// collects the print items page by page and at the end shows them in the
// preview frame or prints them through the printer dialog; with a file name
// it writes the composer's text lines into a text file instead. One print
// output is current at a time.
#pragma once

#include <memory>
#include <string>

#include <wx/cmndata.h>

#include "gui/print_text_file.h"
#include "gui/wx/controls/control_base.h"

class CPrintPages;
class WxPagePrintout;
class WxPrintItem;
class WxPreviewFrame;

class WxPrintOutput : public WxControlBase {
public:
    // Title of the printouts and of the preview frame.
    static constexpr const char* kTitle = "Tarvelonkantoor document";

    // The printer dialog offers a print to file in the documents folder,
    // named after the print name (what is printed; no folder) or, without
    // one, after the title.
    explicit WxPrintOutput(const std::string& printName);
    // Closes the file (a failed write queues the message of its cause and
    // sets the GUI last error), lets the preview frame go, stops being
    // current.
    ~WxPrintOutput() override;

    // The current output, or null.
    static WxPrintOutput* GetCurrent();

    // Stores the preview flag before Realize.
    void SetPreview(bool preview) { m_preview = preview; }
    // Sets the file name (PrintFileName); empty for printer or preview.
    void SetLabel(const std::string& text) override;
    // The text file's path; for a print through the printer dialog, the
    // file it was printed into, if any.
    std::string GetLabel() override { return IsPrintingToFile() ? m_fileName : m_printedFile; }
    // With a file name: asks before overwriting and opens the file; a
    // refusal or a failure sets the GUI last error. Otherwise makes the
    // page list.
    void Realize() override;
    // Preview or print; 0 with the GUI last error set and a message queued
    // when it fails (a cancelled printer dialog too).
    int Output() override;
    // The print job's final step: the output, as Output does.
    void Show() override { Output(); }

    // Appends an empty page.
    void NewPage();
    // Takes the item onto the current page (kept undrawn while printing to
    // a file).
    void AddItem(WxPrintItem* item);
    // Writes a line of the text file; false (and the GUI last error) when
    // the file cannot take it.
    bool WriteLine(const std::string& text);

    bool IsPrintingToFile() const { return !m_fileName.empty(); }
    int GetPageCount() const;
    // A printout of the pages; each one keeps them alive.
    WxPagePrintout* MakePrintout() const;
    wxPrintDialogData& GetPrintDialogData() { return m_dialogData; }
    // The preview frame of this output closes: the output goes with it.
    void PreviewClosed();
    // The preview frame's window is going.
    void ForgetPreviewFrame() { m_previewFrame = nullptr; }
    WxPreviewFrame* GetPreviewFrame() const { return m_previewFrame; }

private:
    bool ShowPreview();
    bool Print();
    // Closes the text file; false when it was not written whole.
    bool CloseFile();

    std::string m_fileName;
    std::string m_printedFile;
    CPrintTextFile m_file;
    std::shared_ptr<CPrintPages> m_pages;
    wxPrintDialogData m_dialogData;
    bool m_preview = false;
    bool m_firstPrint = true;
    WxPreviewFrame* m_previewFrame = nullptr;
};
