// A print job runs one print layout (an item of section "PRT" in the screen
// script language): the layout is parsed into the job's print document, and
// every finished top-level statement prints and is deleted before parsing
// goes on. The job's view owns the print output: printer, preview or text
// file.
#pragma once

#include <cstdint>
#include <string>

#include "screens/elements/page_base.h"
#include "screens/elements/view.h"

class CPrintDocument;

// The print output's owner: its caption is the text file's name (empty for
// printer or preview); the print name is what the printer dialog offers a
// print to file under.
class CPrintJobView : public CElementView {
public:
    CPrintJobView(CScreenElement* element, const std::string& fileName, bool preview, const std::string& printName);

    const std::string& GetFileName() const { return m_fileName; }
    bool IsPreview() const { return m_preview; }
    bool IsTextFile() const { return !m_fileName.empty(); }

protected:
    CControl* CreateControl(CGuiSystem& gui) override;

private:
    std::string m_fileName;
    bool m_preview;
    std::string m_printName;
};

class CPrintJob : public CPageBase {
public:
    // Creates the print document, which opens the progress dialog.
    CPrintJob();
    ~CPrintJob() override;

    // Runs the layout; false when it is missing, or when the print failed
    // with a message queued. A print the user cancelled, or one that failed
    // without a message, answers true. The print name says what is printed
    // (as CScreenLink::PrintLayout takes it).
    bool Run(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
             const std::string& printName = std::string());

    // ---- Page operations.
    void SelectRecord(const std::string& path) override;
    void ApplyScreenFlags(int32_t) override {}
    CScreenElement* GetContent() override;
    // Updates the progress and prints the block; a failure stops the parse.
    void EndBlock() override;
    bool IsPrintTarget() override { return true; }
    // Titles are not shown anywhere.
    void SetTitle(const std::string&) override {}

    CPrintDocument* GetDocument() const { return m_document; }
    CPrintJobView* GetPrintView() const;
    // The full path of the file a finished run wrote (a text file, or a
    // print to file through the printer dialog); empty otherwise.
    const std::string& GetWrittenFile() const { return m_writtenFile; }

private:
    // The output, the document's start and the step flag.
    bool Prepare(bool stepFlag, const std::string& fileName, bool preview, const std::string& printName);
    // Closes the text file now, so a write error is known before the run
    // answers; false when it failed.
    bool CloseTextFile();

    CPrintDocument* m_document;
    std::string m_writtenFile;
};

// Runs a print layout from the top container: a pop-up is hidden first, a
// failed print shows the queued messages and the pop-up again, and a text
// file written says where it went (message 2919). Answers the run's result.
bool RunPrintLayout(const std::string& layoutName, bool stepFlag, const std::string& fileName, bool preview,
                    const std::string& printName = std::string());
