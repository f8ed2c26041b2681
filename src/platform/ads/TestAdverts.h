#pragma once

#include "platform/ads/AdValue.h"
#include "platform/standin/StandInView.h"

/// What the stand-ins show in place of real ads: made-up shops of the game's city, in turn, each marked as a test.
namespace Platform::TestAdverts {

/// Each of these fills `parent`, and returns the button that calls to action.
Engine::Button& AddStrip(Engine::Parent parent);
/// At scale 1 it needs 600 x 500 units.
Engine::Button& AddPoster(Engine::Parent parent, float scale);

/// The top right corner of a full-screen ad.
struct CloseControls {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> caption;
    Engine::Ref<Engine::Image> ring;  ///< its fill amount is the timer

    void SetClosable(bool closable) const;
};
CloseControls AddCloseControls(Engine::Parent parent);

/// Another at each call.
AdResponseInfo NewResponse();
AdValue Earnings(std::int64_t micros);

}  // namespace Platform::TestAdverts
