#include "product_screens_test.h"

#include <string>

#include <gtest/gtest.h>

void ProductScreensTest::SetUp() {
    FormTest::SetUp();
    ASSERT_TRUE(Started());
    std::string error;
    m_data = ReadBuiltScreenData(error);
    ASSERT_TRUE(error.empty()) << error;
    m_services = std::make_unique<ScreenDataServices>(m_data);
}

void ProductScreensTest::TearDown() {
    m_services.reset();
    FormTest::TearDown();
}
