/*
 * Runs the store review as a coroutine started by the session's review event. Each store step is
 * polled once a frame, so the game goes on meanwhile, and a failed request ends the routine before
 * anything is launched.
 */
#include "game/services/InAppReview.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/sdk/Sdk.h"
#include "game/session/GameManager.h"

namespace ink {

void InAppReview::Awake() {
  Singleton::Awake();
  dueListener_ = GameManager::eventReviewDue.Subscribe([this] { ShowReview(); });
}

void InAppReview::OnDestroy() {
  // The subscribed handler captures a plain this, so it must be removed before the object goes.
  GameManager::eventReviewDue.Unsubscribe(dueListener_);
  Singleton::OnDestroy();
}

void InAppReview::ShowReview() { StartCoroutine(ReviewRoutine()); }

Routine InAppReview::ReviewRoutine() {
  co_await NextFrame{};
  Sdk* sdk = Sdk::instance();
  if (!sdk) co_return;  // no store on this run
  auto request = sdk->review().RequestReviewFlow();
  while (!request->isDone()) co_await NextFrame{};
  std::optional<ReviewTicket> ticket = request->result();
  // Frames have passed since the first lookup, so the Sdk is fetched again before it is used.
  sdk = Sdk::instance();
  if (!request->succeeded() || !ticket || !sdk) co_return;
  playReviewInfo = ticket;
  auto launch = sdk->review().LaunchReviewFlow(*ticket);
  Log::Info("Review");
  while (!launch->isDone()) co_await NextFrame{};
  playReviewInfo.reset();
}

INK_REGISTER_COMPONENT(InAppReview)

}  // namespace ink
