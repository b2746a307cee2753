/*
 * Checks, from tables of cases, which tags are drawn from a title and which addresses are
 * accepted.
 */
#include "sharing/EmailAddress.h"
#include "sharing/SaveMenu.h"

#include <gtest/gtest.h>

TEST(Hashtags, AreTakenFromTheTitle) {
    // One character after # is too few, repeats are kept, and é ends a tag.
    const std::pair<const char*, const char*> cases[] = {{"#a", ""},
                                                         {"Sunset #beach #a ##sky", "#beach,#sky"},
                                                         {"a#bc#bc", "#bc,#bc"},
                                                         {"#café #море", "#caf"},
                                                         {"#50%off-to_day!", "#50%off-to_day"}};
    for (const auto& [title, tags] : cases)
        EXPECT_EQ(SaveMenu::getTagsGardas(title).toStdString(), tags);
}

TEST(EmailAddress, NeedsANameAndADottedDomain) {
    for (const char* address : {"a@b.co", "first.o'last+tag@mail.example-1.org", "jörg@bücher.de"})
        EXPECT_TRUE(isValidEmail(address)) << address;
    // A last label of one letter is too short, and a trailing line break is not overlooked.
    for (const char* address : {"", "a@b", "a@b.c", "@b.co", "a b@c.de", "a@@b.co", "a..b@c.de", "a@-b.co", "a@b.co\n"})
        EXPECT_FALSE(isValidEmail(address)) << address;
}
