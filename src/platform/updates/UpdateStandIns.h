#pragma once

#include "platform/standin/StandIn.h"
#include "platform/standin/StandInView.h"
#include "platform/updates/AppUpdates.h"
#include "platform/updates/Reviews.h"

namespace Platform {

/// The service "updates", whose update only pretends to download.
///
/// Requests: "check" and "complete", which can be told to give "noResult", and "download". Values: "availability", by
/// its name, and "versionCode".
class AppUpdatesStandIn : public AppUpdates, StandIn {
public:
    AppUpdatesStandIn();

    std::shared_ptr<const InfoRequest> GetUpdateInfo() override;
    std::shared_ptr<const UpdateRequest> StartImmediateUpdate(const AppUpdateInfo& info, bool) override;
    std::shared_ptr<const CompleteRequest> CompleteUpdate() override;

private:
    void Download(std::shared_ptr<UpdateRequest> request);
};

/// The service "reviews", with a test prompt. Requests: "request", and "launch", which can be told to "skip" the prompt
/// as a store does when it has asked too often.
class ReviewsStandIn : public Reviews, StandIn {
public:
    ReviewsStandIn() : StandIn({.name = "reviews", .requests = {{"request", {}}, {"launch", {"skip"}}}}) {}

    void RequestFlow(std::function<void(ReviewError, const Ticket&)> onDone) override;
    void LaunchFlow(const Ticket& ticket, std::function<void(ReviewError)> onDone) override;

private:
    void ShowPrompt(const Engine::Action& onClosed);

    std::unique_ptr<StandInView> prompt;
};

}  // namespace Platform
