#pragma once

#include <optional>

#include "engine/core/Singleton.h"
#include "engine/platform/sdk/StoreReview.h"

namespace ink {

// Asks the platform store, once in a player's life, to show its in-app review dialog: a review
// flow is requested, then launched with the ticket it gave. Whether a dialog shows is the store's
// decision; errors end the request silently. The caller marks the player as asked first.
class InAppReview final : public Singleton<InAppReview> {
 public:
  // The store's ticket, held only while the dialog is being launched.
  std::optional<ReviewTicket> playReviewInfo;

  // Starts the request and returns at once; nothing is reported back.
  void ShowReview();

 protected:
  // The session says when the review is due.
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine ReviewRoutine();

  int dueListener_ = 0;
};

}  // namespace ink
