/*
 * Plays the welcome script, then checks the greeting it prints and the picture it leaves.
 */
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "play/play_test.h"

using WelcomeTest = PlayTest;

TEST_F(WelcomeTest, TheButtonAnswersATap) {
    EXPECT_THAT(PlayFile("welcome").output, testing::HasSubstr("greeting \"Hello!\""));
    EXPECT_TRUE(Bitmap::Decode(Files::Read(PathOf("welcome.png"))));
}
