// Checks the product's screen data against the real engine and a real
// document of the form: every screen, pop-up, task list item and print
// layout parses, and every name it binds (values, visibility and enabled
// brackets, message conditions, event rules, task records and done marks,
// pop-up records, "@@<…>" placeholders) resolves; the companion lists' keys
// and paths, the explanation items and the help topics they point at exist.
// Each problem names the item, the line and what is wrong.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/text/text_services.h"

// The texts the check reads: archive items by upper-case name.
struct ScreenData {
    std::map<std::string, std::string> screens;       // section SCR: "X.SCR", "X.SUR"
    std::map<std::string, std::string> explanations;  // section TOP: "KEY.INN"
    std::map<std::string, std::string> prints;        // section PRT: "X.PRT"
    std::set<int> helpTopics;                         // topic numbers of the help book
};

// Serves the data's items as the archives' items (sections SCR, TOP and
// PRT) while it lives; other sections and the messages go to the services
// it replaced.
class ScreenDataServices : public CTextServices {
public:
    explicit ScreenDataServices(const ScreenData& data);
    ~ScreenDataServices() override;
    ScreenDataServices(const ScreenDataServices&) = delete;
    ScreenDataServices& operator=(const ScreenDataServices&) = delete;

    bool LoadItemText(const char* itemName, const char* sectionId, std::string& text) override;
    const char* MessageText(int number, bool* found) override;

private:
    const ScreenData& m_data;
    CTextServices* m_previous;
};

// Where a screen is shown from: its name, person and record path.
struct ScreenUse {
    std::string name;
    bool applicant = true;
    std::string record;
    bool operator<(const ScreenUse& other) const;
};

// One top-level statement of a print layout as the print would flush it:
// the screen's title with its markers expanded (empty for a band), and how
// many of its elements are bound to a field and how many of those hold a
// value.
struct PrintBlock {
    std::string title;
    int bound = 0;
    int filled = 0;
    // A print drops a block whose bound elements are all empty.
    bool Prints() const { return bound == 0 || filled > 0; }
};

// Runs with a started form environment and its document; the data's items
// are served as the archives' items while a check runs.
class ScreenDataCheck {
public:
    explicit ScreenDataCheck(const ScreenData& data);
    ~ScreenDataCheck();
    ScreenDataCheck(const ScreenDataCheck&) = delete;
    ScreenDataCheck& operator=(const ScreenDataCheck&) = delete;

    // Every check below in turn; the problems found, in the order found.
    std::vector<std::string> CheckAll();

    // The task list "menu": parse, names, tasks' screens and records.
    void CheckTaskList();
    // Every screen the tasks, pop-up buttons and tool bar open, then every
    // other screen item on its own.
    void CheckScreens();
    // The companion lists against the tasks' keys.
    void CheckCompanionLists();
    // Explanation items: names, markers, placeholders and help topics; that
    // every help clause finds its item and every item is asked for.
    void CheckExplanations();
    // The print layouts, parsed as a print parses them (the screens they
    // include come in with their records, each block is checked and dropped
    // at its end): names and placeholders resolve where they stand, included
    // screens exist and include nothing themselves, and no element binds a
    // signer's PIN, password or DigiD user name.
    void CheckPrints();

    const std::vector<std::string>& Problems() const;
    // The screens shown, with where from.
    const std::set<ScreenUse>& Uses() const;
    // The paths of the fields some element of a parsed screen or of the task
    // list binds as its value: inputs, choices, check boxes, done marks.
    const std::set<std::string>& BoundFields() const;
    // The blocks of each print layout checked, by item name, in order.
    const std::map<std::string, std::vector<PrintBlock>>& PrintBlocks() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
