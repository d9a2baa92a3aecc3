// Checks the product's screen data against the real engine and a real
// document of the form: every screen, pop-up and task list item parses, and
// every name it binds (values, visibility and enabled brackets, message
// conditions, event rules, task records and done marks, pop-up records,
// "@@<…>" placeholders) resolves; the companion lists' keys and paths, the
// explanation items and the help topics they point at exist. Each problem
// names the item, the line and what is wrong.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The texts the check reads: archive items by upper-case name.
struct ScreenData {
    std::map<std::string, std::string> screens;       // section SCR: "X.SCR", "X.SUR"
    std::map<std::string, std::string> explanations;  // section TOP: "KEY.INN"
    std::set<int> helpTopics;                         // topic numbers of the help book
};

// Where a screen is shown from: its name, person and record path.
struct ScreenUse {
    std::string name;
    bool applicant = true;
    std::string record;
    bool operator<(const ScreenUse& other) const;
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

    const std::vector<std::string>& Problems() const;
    // The screens shown, with where from.
    const std::set<ScreenUse>& Uses() const;
    // The paths of the fields some element of a parsed screen or of the task
    // list binds as its value: inputs, choices, check boxes, done marks.
    const std::set<std::string>& BoundFields() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
