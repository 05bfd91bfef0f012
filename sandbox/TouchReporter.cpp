/*
 * Turns solid contacts and trigger entries alike into one form of log line, with the other object
 * first and then this one with its tag.
 */
#include "sandbox/TouchReporter.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace ink {

namespace {

void Report(const GameObject& self, const GameObject& other) {
  Log::Info("{} touched {} ({})", other.name(), self.name(), self.tag());
}

}  // namespace

void TouchReporter::OnCollisionEnter2D(const Collision2D& collision) { Report(gameObject(), collision.gameObject()); }

void TouchReporter::OnTriggerEnter2D(Collider2D& other) { Report(gameObject(), other.gameObject()); }

}  // namespace ink
