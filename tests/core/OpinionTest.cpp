/*
 * Drives the rating offer and the feedback form through the real main scene and judges them by
 * screen text, recorded analytics events and the raw HTTP request. IsOfferedAfter plays out the
 * end of a run with given totals, Write fills the form, and PostTo points it at a local server and
 * submits it. The popups keep static state, so the order of steps within a test matters.
 */
#include "core/analytics/FirebaseManager.h"
#include "core/ui/PopupFeedback.h"
#include "core/ui/PopupReview.h"
#include "core/ui/UIToast.h"
#include "engine/ui/TextInput.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "support/MainScene.h"
#include "support/OneShotServer.h"
#include "support/Screen.h"
#include "support/Services.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

struct Opinion : ::testing::Test {
    Opinion() {
        Spawn<FirebaseManager>().StartRoutine(FirebaseManager::DoCheckStatus({}, 1.f));
        LoadMainScene();
        PopupSelectFTUE::SetIsShowed(true);
    }

    // The totals are set between Complete and Other, so the offer has to read them when the state
    // leaves Complete.
    static bool IsOfferedAfter(int wins, int seconds) {
        GameStateManager::Complete();
        DataManager::UserData->totalWin = wins;
        DataManager::UserData->setTotalTimePlay(seconds);
        GameStateManager::Other();
        RunFor(0.4f);
        return CanTap("RateNow");
    }

    static void Write(std::string_view text) {
        PopupFeedback::ShowFeedback(0);
        RunFor(0.4f);
        PopupFeedback::instance->contentFeedback->setText(text);
    }

    /// The toast that follows a post; the frames go on while it is under way.
    static std::string PostTo(const OneShotServer& server) {
        PopupFeedback& form = *PopupFeedback::instance;
        form.urlGoogleForm = server.url + "/forms/{0}/answer";
        form.googleFormID = "f1";
        form.entryFeedbackId = "text";
        form.entryUserData = "user";
        Write("Fast & loud = fun ü");
        Tap("SUBMIT");
        // Each pass also sleeps a real millisecond, since the server's answer needs real time and
        // not just frames. The limit of 10,000 passes ends the wait if no toast comes.
        for (int frame = 0; frame < 10'000 && UIToast::Status() != UIAnimStatus::IsShow; ++frame) {
            RunFrames();
            usleep(1000);
        }
        return ScreenText();
    }
};

TEST_F(Opinion, RateUsIsOfferedOnceASessionAndTwiceInAll) {
    EXPECT_FALSE(IsOfferedAfter(2, 299));
    ASSERT_TRUE(IsOfferedAfter(2, 300));
    Tap("RateLater");
    RunFor(0.6f);
    EXPECT_TRUE(CanTap("FeedbackText"));
    Tap("SUBMIT");
    EXPECT_FALSE(IsOfferedAfter(9, 300));

    // Clearing the flag acts as a new session. The second offer wants 5 wins: 4 wins with 499
    // seconds are refused, 5 with 300 accepted, and then WinToShow is -1.
    PopupReview::IsShowed = false;
    EXPECT_FALSE(IsOfferedAfter(4, 499));
    ASSERT_TRUE(IsOfferedAfter(5, 300));
    EXPECT_EQ(PopupReview::WinToShow(), -1);
    Tap("RateNow");
    EXPECT_EQ(RecordedEvents("analytics", "rate_submit").size(), 1u);
    EXPECT_TRUE(RecordedEvents("analytics", "feedback_submit").empty());
}

TEST_F(Opinion, TwelveCharactersAreEnoughAndWithoutAFormTheEventCarriesThem) {
    // Eleven characters, but 21 bytes in UTF-8: counting bytes would wrongly enable the button.
    Write("ääääääääää!");
    EXPECT_FALSE(PopupFeedback::instance->submitFeedbackButton->interactable);
    PopupFeedback::instance->contentFeedback->setText("twelve chars");
    Tap("SUBMIT");
    RunFor(0.6f);
    EXPECT_THAT(ScreenText(), HasSubstr("Thank you"));
    EXPECT_EQ(RecordedEvents("analytics", "feedback_submit").at(0)["content"], "twelve_chars");
}

TEST_F(Opinion, FeedbackIsPostedAsAForm) {
    OneShotServer server("200 OK");
    ASSERT_THAT(PostTo(server), HasSubstr("Thank you"));
    const std::string request = server.request.get();
    EXPECT_THAT(request, HasSubstr("POST /forms/f1/answer "));
    // The escaped & and = keep the text from splitting into further form fields; ü becomes its two
    // UTF-8 bytes, C3 BC.
    EXPECT_THAT(request, HasSubstr("\r\n\r\ntext=Fast%20%26%20loud%20%3D%20fun%20%C3%BC&"));
    EXPECT_THAT(request, HasSubstr("%22totalWin%22%3A0"));
}

TEST_F(Opinion, AFailedPostIsOwnedUpTo) {
    ExpectError("HTTP 500");
    OneShotServer server("500 Internal Server Error");
    EXPECT_THAT(PostTo(server), HasSubstr("could not be sent"));
}

}  // namespace
}  // namespace Testing
