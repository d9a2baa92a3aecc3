// The whole form with the product's screens as the build made them, served
// to the script engine: for tests that parse the product's screens against
// a document of the form.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "form_fixture.h"
#include "product_data.h"

class CScreenElement;

class ProductScreensTest : public FormTest {
protected:
    // Starts the form and reads the built screen data; fails the test when
    // either does not work.
    void SetUp() override;
    void TearDown() override;

    // Parses the screen for the record and answers whether the first
    // element that matches shows there: it and every element around it
    // visible. Fails the test when no element matches.
    bool Shows(const std::string& screen, const std::string& record,
               const std::function<bool(CScreenElement*)>& matches);

    ScreenData m_data;
    std::unique_ptr<ScreenDataServices> m_services;
};

// The same against the fully filled application.
class FilledProductScreensTest : public ProductScreensTest {
protected:
    void SetUp() override;
};
