// The main container as the application's start and exit see it: it makes
// the main window with its parts, loads the task list and goes at exit.
#pragma once

#include <memory>

class CStartMainContainer {
public:
    virtual ~CStartMainContainer() = default;

    // Creates the main window and its parts through the GUI system;
    // answers whether the container then has a view.
    virtual bool CreateControls() = 0;
    // Loads the task list screen "menu", shows it and gives the first
    // screen its focus.
    virtual bool ShowTaskList() = 0;
    // The help of the current place.
    virtual void ShowHelp() = 0;
    // Leaves the current screen (rolling its transaction back) and lets go
    // of the controls.
    virtual void Shutdown() = 0;
};

using MainContainerFactory = std::unique_ptr<CStartMainContainer> (*)();
