// The whole form with the product's screens as the build made them, served
// to the script engine: for tests that parse the product's screens against
// a document of the form.
#pragma once

#include <memory>

#include "form_fixture.h"
#include "product_data.h"

class ProductScreensTest : public FormTest {
protected:
    // Starts the form and reads the built screen data; fails the test when
    // either does not work.
    void SetUp() override;
    void TearDown() override;

    ScreenData m_data;
    std::unique_ptr<ScreenDataServices> m_services;
};
