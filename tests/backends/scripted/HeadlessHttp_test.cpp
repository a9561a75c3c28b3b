// The scripted network: when answers arrive, in which order, what they say, and when
// they are dropped.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HeadlessFixture.h"

namespace kalameh::test {
namespace {

using platform::Http;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* kDate = "Tue, 22 Dec 2026 20:29:00 GMT";

class HeadlessHttpTest : public HeadlessFixture {
 protected:
  platform::HeadlessHttp& http() { return *services.http(); }
  // Asks on behalf of the given caller and notes the label when the answer comes, so `events`
  // holds the order and frame while `responses` holds the content.
  void Head(AnswerWaiter& caller, const std::string& label, double timeout = 10, std::string header = "Date") {
    http().head({"https://time.example/", timeout, std::move(header)}, caller,
                [this, label](const Http::Response& r) {
                  Note(label);
                  responses.push_back(r);
                });
  }
  std::vector<Http::Response> responses;
};

// The first request is made after frame 1, so it is answered in frame 2, ahead of that frame's
// update. The second is made during the input stage of frame 2 and must not be answered in the
// same frame, although the answers come later in it.
TEST_F(HeadlessHttpTest, AnAnswerArrivesInStepTwoOfTheNextFrameAndNeverInsideTheRequest) {
  auto& caller = NewWaiter("caller", true);
  http().answerStatus(200, kDate);
  http().answerStatus(200, kDate);
  engine.RunFrames(1);
  Head(caller, "between frames");
  EXPECT_THAT(responses, IsEmpty());
  InNextFramesInput([&] { Head(caller, "in step 1"); });
  engine.RunFrames(2);
  // The answer comes before the frame's Update; one asked in step 1 waits for the next frame.
  EXPECT_THAT(events, ElementsAre("update@1", "between frames@2", "update@2", "in step 1@3", "update@3"));
}

TEST_F(HeadlessHttpTest, AnswersFollowTheScriptInOrderAndAnUnscriptedRequestIsRefused) {
  auto& caller = NewWaiter("caller");
  http().answerStatus(200, kDate);
  http().answerStatus(503, kDate);
  http().answerStatus(204);
  http().answerRefuse();
  http().answerStatus(200, kDate);
  for (const char* label : {"a", "b", "c", "d"}) Head(caller, label);
  // The scripted answer has a date, but the request asks for another header and so gets an empty
  // one while still succeeding.
  Head(caller, "e", 10, "Server");
  // Five answers were scripted and this is the sixth request.
  Head(caller, "f");
  engine.RunFrames(1);

  struct Expected {
    bool success;
    int status;
    std::string header;
    bool hasError;
  };
  const std::vector<Expected> expected{
      {true, 200, kDate, false},  // filled in
      {false, 503, kDate, true},  // an error status fails, header still read
      {true, 204, "", false},     // no Date header
      {false, 0, "", true},       // refused
      {true, 200, "", false},     // only the Date header exists
      {false, 0, "", true},       // nothing scripted: refused
  };
  EXPECT_THAT(events, ElementsAre("a@1", "b@1", "c@1", "d@1", "e@1", "f@1"));
  ASSERT_EQ(responses.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(responses[i].success, expected[i].success);
    EXPECT_EQ(responses[i].status, expected[i].status);
    EXPECT_EQ(responses[i].header, expected[i].header);
    EXPECT_EQ(!responses[i].error.empty(), expected[i].hasError);
  }
  // A refused request is recorded too: index 5 is the unscripted one.
  EXPECT_EQ(http().requests().at(5).url, "https://time.example/");
}

TEST_F(HeadlessHttpTest, AnAnswerIsDroppedWhenItsCallerWasDestroyed) {
  auto& gone = NewWaiter("gone");
  auto& stays = NewWaiter("stays");
  http().answerStatus(200, kDate);
  http().answerStatus(200, kDate);
  Head(gone, "gone");
  Head(stays, "stays");
  // Both requests are already waiting when one caller goes. The flush completes its destruction
  // before the next frame delivers the answers.
  engine.Destroy(gone.gameObject());
  engine.FlushDestroys();
  engine.RunFrames(2);
  EXPECT_THAT(events, ElementsAre("stays@1"));
}

TEST_F(HeadlessHttpTest, AHungRequestFailsOnceItsTimeOutHasPassedInRealTimeAtAnyFrameRate) {
  for (double fps : {60.0, 30.0}) {
    SCOPED_TRACE(fps);
    responses.clear();
    auto& caller = NewWaiter("caller");
    http().answerHang();
    Head(caller, "hung");
    // The time-out is measured on unscaled time, so the starting point is read from the same
    // clock.
    const double asked = engine.time().unscaledTime;
    // Stops one frame short: at 60 frames a second 599 frames run without an answer, and the 600th
    // completes the 10 seconds. At 30 it is 299 and then the 300th.
    engine.RunFrames(int(10 * fps) - 1, 1 / fps);
    EXPECT_THAT(responses, IsEmpty());
    engine.RunFrames(1, 1 / fps);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_NEAR(engine.time().unscaledTime - asked, 10.0, 1e-6);
    EXPECT_FALSE(responses[0].success);
    EXPECT_EQ(responses[0].status, 0);
    EXPECT_FALSE(responses[0].error.empty());
  }
}

// The caller goes after 10 frames, well inside the time-out of 1 second. The 120 frames that
// follow last 2 seconds, so the time-out passes with nobody left to tell.
TEST_F(HeadlessHttpTest, AHungRequestWhoseCallerIsDestroyedMeanwhileIsDropped) {
  auto& caller = NewWaiter("caller");
  http().answerHang();
  Head(caller, "hung", 1);
  engine.RunFrames(10);
  engine.Destroy(caller.gameObject());
  engine.RunFrames(120);
  EXPECT_THAT(responses, IsEmpty());
}

}  // namespace
}  // namespace kalameh::test
