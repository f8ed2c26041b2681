/*
 * Asks the store for a review ticket and launches the prompt with it, keeping a stored flag so
 * that a rated player is not asked again. Review makes the component on demand, and the request
 * then runs as a routine on it.
 */
#include "services/InAppReview.h"

#include "engine/host/App.h"
#include "engine/storage/Preferences.h"
#include "platform/updates/Reviews.h"

namespace Game {

using Platform::ReviewError;
using Platform::Reviews;

void InAppReview::Review(Result result) {
    if (!instance) {
        SceneObject& holder = SceneObject::Create("InAppReview");
        holder.AddComponent<InAppReview>();
        // The instance is set in Awake, so the holder is made active before the instance is used
        // below.
        holder.SetActive(true);
    }
    instance->RequestReview(std::move(result));
}

void InAppReview::RequestReview(Result result) {
    if (!isRated()) StartRoutine(IERequestReview(std::move(result)));
}

Routine InAppReview::IERequestReview(Result result) {
    co_await NextFrame();
    // The store may answer after this object has gone with its scene, so these hold nothing of it.
    const auto onLaunched = [result](ReviewError error) {
        const bool succeeded = error == ReviewError::NoError;
        Log::Info("Review: {} True {}", ToText(succeeded), ReviewError::NoError);
        // Set once a launch has been tried, whatever its outcome. A failed ticket request leaves
        // it unset, so a later call can ask again.
        setIsRated(true);
        if (result) result(succeeded);
    };
    Platform::Get<Reviews>().RequestFlow([result, onLaunched](ReviewError error, const Reviews::Ticket& ticket) {
        if (error == ReviewError::NoError) return Platform::Get<Reviews>().LaunchFlow(ticket, onLaunched);
        Log::Error("Review: Handle error when loading review prompt");
        if (result) result(false);
    });
}

bool InAppReview::isRated() {
    return Preferences::GetInt("isRated") > 0;
}

void InAppReview::setIsRated(bool value) {
    Preferences::SetInt("isRated", value);
    Preferences::Save();
}

std::string InAppReview::androidAppId() {
    return App::identifier;
}

}  // namespace Game
