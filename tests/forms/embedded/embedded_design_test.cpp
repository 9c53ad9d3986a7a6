// A design embedded in a static library is found by a program that never names it.
#include <gtest/gtest.h>

#include "SampleForm.h"
#include "forms/Application.h"
#include "simdesk/Desktop.h"

TEST(EmbeddedDesignTest, IsRegisteredUnderItsFileNameAndBuildsTheForm) {
    simdesk::Desktop desktop;
    TApplication application;
    TSampleForm* sample = nullptr;
    application.CreateForm(sample);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->Caption(), "Sample");
    ASSERT_NE(sample->Button1, nullptr);
    EXPECT_EQ(sample->Button1->Caption(), "Embedded");
    ASSERT_NE(FindDesign("Sample.dfm"), nullptr);
    EXPECT_NE(FindDesign("Sample.dfm")->find("object Button1: TButton"), std::string::npos);
}
