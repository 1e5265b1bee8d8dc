/*
 * Keeps a Box2D world and the engine's transforms in agreement, and reports when trigger colliders
 * start and stop overlapping. A step first pushes transforms changed by code into Box2D, then
 * simulates, writes moving bodies back to their objects and compares the trigger pairs with those
 * of the step before. Transform version numbers tell the two directions apart: an entry whose
 * stored version differs was moved by someone else. Colliders ride on the nearest rigidbody up
 * their parent chain, or on a static body of their own. Point queries push transform changes in
 * first too, so they need no step in between.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Rigidbody2D speaks in degrees per second and Box2D in radians per second; values are divided by
// this on the way in and multiplied on the way out.
constexpr float kDegreesPerRadian = 57.29577951308232f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D merges points closer than this; a smaller piece is no shape at all.
constexpr float kMinimumExtent = 0.005f;

b2Vec2 ToB2(const Vec2& v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Turns the x axis by the full 3D rotation and measures where it points in the XY plane. A quarter
// turn about z gives (0, 1, 0), so atan2(1, 0), about 1.571 radians.
float ZAngle(const Transform& transform) {
  const Vec3 right = transform.Rotation() * Vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(right.y, right.x);
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  // Reached only by a value outside the enum; such a body stays put.
  return b2_staticBody;
}

// Screens points before b2PolygonShape::Set, which asserts on degenerate input. The cross products
// add up to twice the signed area: a unit square sums to 2 or -2 depending on its winding, and the
// absolute value accepts both, as a mirroring scale flips the winding.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % points.size()];
    if (b2Distance(a, b) < kMinimumExtent) return false;
    area += b2Cross(a, b);
  }
  return std::abs(area) * 0.5f > kMinimumExtent * kMinimumExtent;
}

// Reads back the pointer that AddFixtures stored, so every fixture in this world must be made
// there.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Trigger calls go to every active, enabled component of the object.
void TellObject(GameObject& object, Collider2D& other, bool enter) {
  // Handles to all components are taken before the first call, because a handler may add, remove
  // or destroy components while the loop runs. One that is gone by its turn yields null and is
  // skipped.
  std::vector<Handle<Component>> components;
  components.reserve(object.ComponentCount());
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.ComponentAt(i));
  for (const auto& handle : components) {
    Component* component = handle.Get();
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    if (enter) {
      component->OnTriggerEnter2D(other);
    } else {
      component->OnTriggerExit2D(other);
    }
  }
}

}  // namespace

// Ties components to their Box2D bodies and fixtures. The entries hold raw component pointers, so
// a component has to be removed before it dies. Pointers returned by the Find methods lead into
// the vectors and hold only until the vector concerned grows or shrinks.
struct Physics2D::World {
  struct BodyEntry {
    Rigidbody2D* rigidbody;
    b2Body* body;
    // The transform's version when body and object last agreed.
    std::uint64_t version;
  };
  struct ColliderEntry {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rider = nullptr;  // the body it rides on, null for its own static one
    // True when the body was made for this collider alone, in which case Detach destroys the body
    // and not just the fixtures.
    bool ownsBody = false;
    std::vector<b2Fixture*> fixtures;
    // The world scale baked into the fixtures. Box2D bodies have no scale, so a change here means
    // new fixtures.
    Vec2 scale{1.0f};
    std::uint64_t version = 0;
  };
  // A trigger contact, keyed by the two colliders' ids (smaller first) so the
  // calls come in the same order on every run. Each side hears of its end
  // only if it heard of its start: a handler may end a contact whose enter
  // is still waiting to be told.
  struct Pair {
    std::uint64_t first, second;
    Handle<Collider2D> a, b;
    bool toldA = false, toldB = false;
    bool operator<(const Pair& other) const {
      // Only the ids take part in order and equality, so the told flags can change in place
      // without disturbing the sorted list or the set differences in Step.
      return std::tie(first, second) < std::tie(other.first, other.second);
    }
    bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
  };

  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<BodyEntry> bodies;
  std::vector<ColliderEntry> colliders;
  std::vector<Pair> pairs;  // sorted

  // Binary search, which relies on the list staying sorted: Step fills it from a std::set, and
  // RemoveCollider erases without reordering.
  Pair* FindPair(const Pair& key) {
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), key);
    return it != pairs.end() && *it == key ? &*it : nullptr;
  }

  BodyEntry* FindBody(const Rigidbody2D& rigidbody) {
    for (auto& entry : bodies) {
      if (entry.rigidbody == &rigidbody) return &entry;
    }
    return nullptr;
  }
  // The nearest active Rigidbody2D on the collider's object or its parents.
  BodyEntry* BodyFor(const Collider2D& collider) {
    // The walk starts at the collider's own transform, so a body on the same object wins over one
    // on a parent. Null means the collider needs a static body of its own.
    for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
      for (auto& entry : bodies) {
        if (&entry.rigidbody->GetTransform() == t) return &entry;
      }
    }
    return nullptr;
  }
  ColliderEntry* FindCollider(const Collider2D& collider) {
    for (auto& entry : colliders) {
      if (entry.collider == &collider) return &entry;
    }
    return nullptr;
  }

  void ApplySettings(const Rigidbody2D& rigidbody, b2Body& body) {
    body.SetType(ToB2(rigidbody.BodyType()));
    body.SetGravityScale(rigidbody.GravityScale());
    body.SetFixedRotation(rigidbody.FreezeRotation());
    // A sleeping body would not react to a new type or gravity scale until something else woke it.
    body.SetAwake(true);
  }

  b2Body* CreateBody(const Transform& transform, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    const Vec3 position = transform.Position();
    definition.position.Set(position.x, position.y);
    definition.angle = ZAngle(transform);
    return world.CreateBody(&definition);
  }

  void Detach(ColliderEntry& entry) {
    // Lets Attach call this on an entry that has no body yet.
    if (entry.body == nullptr) return;
    if (entry.ownsBody) {
      // Destroying a body also destroys its fixtures, so they must not be destroyed one by one as
      // well.
      world.DestroyBody(entry.body);
    } else {
      for (b2Fixture* fixture : entry.fixtures) entry.body->DestroyFixture(fixture);
    }
    entry.fixtures.clear();
    entry.body = nullptr;
    entry.rider = nullptr;
    entry.ownsBody = false;
  }

  // Rebuilds the collider's fixtures from scratch on the given body, or on a new static one when
  // it is null. Everything the entry held before is released first, so this serves both the first
  // build and later changes.
  void Attach(ColliderEntry& entry, BodyEntry* rigidbody) {
    Detach(entry);
    const Transform& transform = entry.collider->GetTransform();
    // The transform whose position and angle the body has; fixture points are expressed relative
    // to it.
    const Transform& frame = rigidbody != nullptr ? rigidbody->rigidbody->GetTransform() : transform;
    if (rigidbody != nullptr) {
      entry.body = rigidbody->body;
      entry.rider = rigidbody->rigidbody;
    } else {
      entry.body = CreateBody(transform, b2_staticBody);
      entry.ownsBody = true;
    }
    const Vec3 lossy = transform.LossyScale();
    entry.scale = Vec2(lossy.x, lossy.y);
    // Scale and version are noted together, so the next sync sees this entry as up to date.
    entry.version = transform.Version();
    AddFixtures(entry, entry.collider->BuildShape(), transform, frame);
  }

  // Shape points go through the collider's full transform (scale included)
  // into the body's frame, which only moves and turns.
  void AddFixtures(ColliderEntry& entry, const ColliderShape2D& shape, const Transform& transform,
                   const Transform& frame) {
    const Vec3 origin = frame.Position();
    const float angle = ZAngle(frame);
    // Undoes the body's turn after its position is subtracted. With the body at (2, 0) turned by
    // 90 degrees, the world point (2, 1) gives d = (0, 1), c = 0 and s = -1, hence (1, 0): one
    // unit along the body's own x axis.
    const float c = std::cos(-angle), s = std::sin(-angle);
    const auto toBody = [&](const Vec2& p) {
      const Vec3 world = transform.TransformPoint(Vec3(p, 0.0f));
      const Vec2 d(world.x - origin.x, world.y - origin.y);
      return b2Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    };
    b2FixtureDef definition;
    definition.isSensor = entry.collider->IsTrigger();
    definition.density = 1.0f;
    definition.friction = 0.4f;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
    for (const auto& polygon : shape.polygons) {
      std::vector<b2Vec2> points;
      for (const Vec2& p : polygon) points.push_back(toBody(p));
      // A piece squashed flat by scale or too small for Box2D is left out, and the rest of the
      // collider is still built.
      if (!UsablePolygon(points)) continue;
      b2PolygonShape box;
      box.Set(points.data(), static_cast<int32>(points.size()));
      definition.shape = &box;
      // CreateFixture clones the shape, so the local one may go out of scope.
      entry.fixtures.push_back(entry.body->CreateFixture(&definition));
    }
    for (const auto& circle : shape.circles) {
      // Box2D has no ellipses, so the larger axis decides: radius 0.5 under scale (2, -3) becomes
      // 1.5. The absolute values keep a mirrored circle's radius positive.
      const float radius = circle.radius * std::max(std::abs(entry.scale.x), std::abs(entry.scale.y));
      // Written as a negation so that a NaN radius is skipped too.
      if (!(radius >= kMinimumExtent)) continue;
      b2CircleShape round;
      round.m_p = toBody(circle.center);
      round.m_radius = radius;
      definition.shape = &round;
      entry.fixtures.push_back(entry.body->CreateFixture(&definition));
    }
  }

  // Brings Box2D up to date with transforms moved by code since last time.
  void SyncFromTransforms() {
    for (auto& entry : bodies) {
      const Transform& transform = entry.rigidbody->GetTransform();
      if (transform.Version() == entry.version) continue;
      const Vec3 position = transform.Position();
      entry.body->SetTransform(b2Vec2(position.x, position.y), ZAngle(transform));
      // SetTransform does not wake a body, and one that was asleep would otherwise hang at its new
      // place.
      entry.body->SetAwake(true);
      entry.version = transform.Version();
    }
    for (auto& entry : colliders) {
      const Transform& transform = entry.collider->GetTransform();
      if (transform.Version() == entry.version) continue;
      const Vec3 lossy = transform.LossyScale();
      BodyEntry* body = BodyFor(*entry.collider);
      // True when the collider sits on the very object its body follows, so moving that object
      // moves both alike. A collider on a child object may have shifted relative to the body,
      // which only new fixtures can express.
      const bool movesItsBody = entry.ownsBody || &entry.rider->GetTransform() == &transform;
      // Rescaled, re-parented or moved within its body: the fixtures change.
      if (Vec2(lossy.x, lossy.y) != entry.scale || !movesItsBody ||
          (body == nullptr ? entry.rider != nullptr : body->rigidbody != entry.rider)) {
        Attach(entry, body);
        // Attach has already stored the new version.
        continue;
      }
      // Only a static body of the collider's own is moved here; a rigidbody's was placed in the
      // loop above.
      if (entry.ownsBody) {
        const Vec3 position = transform.Position();
        entry.body->SetTransform(b2Vec2(position.x, position.y), ZAngle(transform));
      }
      entry.version = transform.Version();
    }
  }

  // Dynamic and kinematic bodies move in the world; their objects follow.
  void WriteBackMovingBodies() {
    for (auto& entry : bodies) {
      if (entry.body->GetType() == b2_staticBody) continue;
      Transform& transform = entry.rigidbody->GetTransform();
      const b2Vec2 position = entry.body->GetPosition();
      // The simulation is flat, so the object's depth is carried over unchanged.
      const float z = transform.Position().z;
      transform.SetPosition(Vec3(position.x, position.y, z));
      if (!entry.rigidbody->FreezeRotation()) {
        // Replaces the whole rotation by a turn about z, dropping any tilt. With rotation frozen
        // the object's rotation is left alone instead.
        transform.SetRotation(glm::angleAxis(entry.body->GetAngle(), Vec3(0.0f, 0.0f, 1.0f)));
      }
      // Without this the next sync would take our own write for a move by code, and set and wake
      // the body again on every step.
      entry.version = transform.Version();
      // Its colliders, children included, moved along without changing shape.
      for (auto& collider : colliders) {
        if (collider.body == entry.body) collider.version = collider.collider->GetTransform().Version();
      }
    }
  }

  std::vector<Pair> CurrentTriggerPairs() {
    // The set drops repeats, which arise when both colliders are triggers or have several
    // fixtures, and hands the pairs back sorted as FindPair and Step need.
    std::set<Pair> found;
    for (const auto& entry : colliders) {
      if (!entry.collider->IsTrigger()) continue;
      for (b2Fixture* fixture : entry.fixtures) CollectOverlaps(fixture, found);
    }
    return {found.begin(), found.end()};
  }

  // The tree query yields fixtures whose bounding boxes are near, and b2TestOverlap then compares
  // the real shapes. Returning true from the callback means carry on with the search.
  void CollectOverlaps(b2Fixture* trigger, std::set<Pair>& found) {
    struct Query : b2QueryCallback {
      b2Fixture* trigger;
      std::set<Pair>* found;
      bool ReportFixture(b2Fixture* other) override {
        // Skips the trigger itself and all that rides on the same body, so parts of one body never
        // trigger each other.
        if (other->GetBody() == trigger->GetBody()) return true;
        if (!b2TestOverlap(trigger->GetShape(), 0, other->GetShape(), 0, trigger->GetBody()->GetTransform(),
                           other->GetBody()->GetTransform())) {
          return true;
        }
        Collider2D* a = ColliderOf(trigger);
        Collider2D* b = ColliderOf(other);
        // Puts the smaller id first, so a contact between 9 and 4 is stored as (4, 9) whichever
        // side found it.
        if (b->Id() < a->Id()) std::swap(a, b);
        found->insert(Pair{a->Id(), b->Id(), a, b});
        return true;
      }
    } query;
    query.trigger = trigger;
    query.found = &found;
    world.QueryAABB(&query, trigger->GetAABB(0));
  }
};

Physics2D::Physics2D() : m_world(std::make_unique<World>()) {
  // Only the registered instance fills itself; another one stays empty, since components talk to
  // Instance().
  if (!RegisterInstance()) return;
  SceneManager* scenes = SceneManager::TryGet();
  if (scenes == nullptr) return;
  // Bodies go in before colliders, so that each collider attaches to its rigidbody at once and is
  // not built on a static body first.
  for (Rigidbody2D* body : scenes->FindObjectsOfType<Rigidbody2D>()) {
    if (body->IsActiveAndEnabled()) AddBody(*body);
  }
  for (Collider2D* collider : scenes->FindObjectsOfType<Collider2D>()) {
    if (collider->IsActiveAndEnabled()) AddCollider(*collider);
  }
}

// Defined here because unique_ptr can only destroy World where its full definition is known.
Physics2D::~Physics2D() = default;

Vec2 Physics2D::Gravity() const { return FromB2(m_world->world.GetGravity()); }

void Physics2D::SetGravity(const Vec2& gravity) { m_world->world.SetGravity(ToB2(gravity)); }

void Physics2D::Step(float deltaTime) {
  // Zero, negative and NaN times do nothing at all, trigger calls included.
  if (!(deltaTime > 0.0f)) return;
  m_world->SyncFromTransforms();
  m_world->world.Step(deltaTime, kVelocityIterations, kPositionIterations);
  m_world->WriteBackMovingBodies();

  std::vector<World::Pair> current = m_world->CurrentTriggerPairs();
  std::vector<World::Pair> exits, enters;
  // With (1,2) and (1,3) before and (1,3) and (2,3) now, exits holds (1,2) and enters holds (2,3).
  // Both are copies, so handlers that change the live list do not upset the loops below.
  std::set_difference(m_world->pairs.begin(), m_world->pairs.end(), current.begin(), current.end(),
                      std::back_inserter(exits));
  std::set_difference(current.begin(), current.end(), m_world->pairs.begin(), m_world->pairs.end(),
                      std::back_inserter(enters));
  for (auto& pair : current) {
    // A contact that goes on keeps its record of who was told, since the fresh pairs start with
    // both flags false.
    if (const World::Pair* old = m_world->FindPair(pair)) {
      pair.toldA = old->toldA;
      pair.toldB = old->toldB;
    }
  }
  // Must happen before any handler runs: a collider disabled by a handler is then removed from the
  // new list.
  m_world->pairs = std::move(current);

  for (const auto& pair : exits) {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (a == nullptr || b == nullptr) continue;
    if (pair.toldA) TellObject(a->GetGameObject(), *b, false);
    if (pair.toldB) TellObject(b->GetGameObject(), *a, false);
  }
  for (const auto& pair : enters) {
    // A handler may have disabled one of them meanwhile (its exit then ran),
    // which also moves the live pairs: look the contact up again each time.
    World::Pair* live = m_world->FindPair(pair);
    if (live == nullptr) continue;
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (a == nullptr || b == nullptr) continue;
    // Set before the call, so that if the handler ends this contact, RemoveCollider knows this
    // side is owed an exit.
    live->toldA = true;
    TellObject(a->GetGameObject(), *b, true);
    live = m_world->FindPair(pair);
    if (live == nullptr) continue;
    live->toldB = true;
    TellObject(b->GetGameObject(), *a, true);
  }
}

Collider2D* Physics2D::OverlapPoint(const Vec2& point, std::uint32_t layerMask) {
  Physics2D* physics = Instance();
  if (physics == nullptr) return nullptr;
  // The oldest hit, found in the kept list: a tap's query asks for no memory.
  physics->Overlapping(point, layerMask, physics->m_hits);
  return physics->m_hits.empty() ? nullptr : physics->m_hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vec2& point, std::uint32_t layerMask) {
  Physics2D* physics = Instance();
  std::vector<Collider2D*> hits;
  if (physics != nullptr) physics->Overlapping(point, layerMask, hits);
  return hits;
}

void Physics2D::Overlapping(const Vec2& point, std::uint32_t layerMask, std::vector<Collider2D*>& hits) {
  // Objects moved since the last step are found where they are now.
  m_world->SyncFromTransforms();
  hits.clear();
  struct Query : b2QueryCallback {
    explicit Query(std::vector<Collider2D*>& out) : hits(out) {}
    b2Vec2 point;
    std::uint32_t mask;
    std::vector<Collider2D*>& hits;
    bool ReportFixture(b2Fixture* fixture) override {
      Collider2D* collider = ColliderOf(fixture);
      if (!Physics::InLayerMask(collider->GetGameObject().Layer(), mask)) return true;
      // A collider made of several fixtures, such as a triangulated polygon, is reported once per
      // fixture but listed once.
      if (std::find(hits.begin(), hits.end(), collider) != hits.end()) return true;
      if (fixture->TestPoint(point)) hits.push_back(collider);
      return true;
    }
  } query(hits);
  query.point = ToB2(point);
  query.mask = layerMask;
  b2AABB box;
  // A tiny box around the point only picks candidates from the tree; TestPoint makes the decision.
  box.lowerBound = query.point - b2Vec2(0.001f, 0.001f);
  box.upperBound = query.point + b2Vec2(0.001f, 0.001f);
  m_world->world.QueryAABB(&query, box);
  // The tree reports in no useful order; sorting by id makes the result repeatable and puts the
  // oldest first.
  std::sort(hits.begin(), hits.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->Id() < b->Id(); });
}

bool Physics2D::ColliderContains(const Collider2D& collider, const Vec2& point) {
  m_world->SyncFromTransforms();
  World::ColliderEntry* entry = m_world->FindCollider(collider);
  // A collider that is not in the world contains nothing.
  if (entry == nullptr) return false;
  return std::any_of(entry->fixtures.begin(), entry->fixtures.end(),
                     [&](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(point)); });
}

void Physics2D::AddCollider(Collider2D& collider) {
  if (m_world->FindCollider(collider) != nullptr) return;
  World::ColliderEntry entry;
  entry.collider = &collider;
  m_world->colliders.push_back(std::move(entry));
  // The entry is attached only once it is in the vector, because Attach fills it in place.
  m_world->Attach(m_world->colliders.back(), m_world->BodyFor(collider));
}

// Takes the collider out of the world and ends its trigger contacts. Without notify the contacts
// are dropped silently.
void Physics2D::RemoveCollider(Collider2D& collider, bool notify) {
  auto& colliders = m_world->colliders;
  const auto it = std::find_if(colliders.begin(), colliders.end(), [&](const World::ColliderEntry& entry) {
    return entry.collider == &collider;
  });
  if (it != colliders.end()) {
    m_world->Detach(*it);
    colliders.erase(it);
  }
  std::vector<World::Pair> ended;
  // The pairs leave the live list before any handler is called, so a handler that disables the
  // other collider cannot end the same contact twice.
  std::erase_if(m_world->pairs, [&](const World::Pair& pair) {
    const bool involved = pair.first == collider.Id() || pair.second == collider.Id();
    if (involved) ended.push_back(pair);
    return involved;
  });
  if (!notify) return;
  for (const auto& pair : ended) {
    const bool isFirst = pair.first == collider.Id();
    Collider2D* other = isFirst ? pair.b.Get() : pair.a.Get();
    if (other == nullptr) continue;
    // The flags follow the pair's order, not the caller's: if this collider is the first, the
    // other one is b and toldB says whether it heard the enter.
    if (isFirst ? pair.toldB : pair.toldA) TellObject(other->GetGameObject(), collider, false);
    if (isFirst ? pair.toldA : pair.toldB) TellObject(collider.GetGameObject(), *other, false);
  }
}

void Physics2D::RebuildCollider(Collider2D& collider) {
  World::ColliderEntry* entry = m_world->FindCollider(collider);
  if (entry == nullptr) return;
  // Trigger pairs are left alone, so a contact that survives the new shape causes no exit and
  // enter; the next step notices any that ended.
  m_world->Attach(*entry, m_world->BodyFor(collider));
}

void Physics2D::AddBody(Rigidbody2D& rigidbody) {
  if (m_world->FindBody(rigidbody) != nullptr) return;
  b2Body* body = m_world->CreateBody(rigidbody.GetTransform(), ToB2(rigidbody.BodyType()));
  m_world->ApplySettings(rigidbody, *body);
  // Velocities come after the settings, because Box2D clears the angular velocity when fixed
  // rotation is switched.
  body->SetLinearVelocity(ToB2(rigidbody.m_velocity));
  body->SetAngularVelocity(rigidbody.m_angularVelocity / kDegreesPerRadian);
  m_world->bodies.push_back({&rigidbody, body, rigidbody.GetTransform().Version()});
  // The colliders of the object and of its children without a nearer body
  // leave their static bodies (or an outer body) and ride on this one.
  World::BodyEntry* added = &m_world->bodies.back();
  for (auto& entry : m_world->colliders) {
    // Comparing with the new entry leaves colliders with a nearer body where they are. The pointer
    // holds throughout, as the loop does not touch the body list.
    if (m_world->BodyFor(*entry.collider) == added) m_world->Attach(entry, added);
  }
}

void Physics2D::RemoveBody(Rigidbody2D& rigidbody) {
  auto& bodies = m_world->bodies;
  const auto it = std::find_if(bodies.begin(), bodies.end(),
                               [&](const World::BodyEntry& entry) { return entry.rigidbody == &rigidbody; });
  // A second removal ends here, which happens when a disabled body is later destroyed.
  if (it == bodies.end()) return;
  b2Body* body = it->body;
  // Keep the motion for a later return to the world.
  rigidbody.m_velocity = FromB2(body->GetLinearVelocity());
  rigidbody.m_angularVelocity = body->GetAngularVelocity() * kDegreesPerRadian;
  std::vector<World::ColliderEntry*> riders;
  for (auto& entry : m_world->colliders) {
    if (entry.body != body) continue;
    // Riders let go before the body is destroyed, since that would free the fixtures their entries
    // still point to.
    m_world->Detach(entry);
    riders.push_back(&entry);
  }
  m_world->world.DestroyBody(body);
  bodies.erase(it);
  // Runs after the erase, so BodyFor can no longer find this body and gives an outer one, or null
  // for a static body.
  for (World::ColliderEntry* entry : riders) m_world->Attach(*entry, m_world->BodyFor(*entry->collider));
}

bool Physics2D::HasBody(const Rigidbody2D& body) const { return m_world->FindBody(body) != nullptr; }

void Physics2D::SyncBodySettings(Rigidbody2D& rigidbody) {
  // A body outside the world needs nothing now; AddBody applies its settings when it joins.
  if (World::BodyEntry* entry = m_world->FindBody(rigidbody)) m_world->ApplySettings(rigidbody, *entry->body);
}

Vec2 Physics2D::BodyVelocity(const Rigidbody2D& rigidbody) const {
  const World::BodyEntry* entry = m_world->FindBody(rigidbody);
  return entry == nullptr ? Vec2(0.0f) : FromB2(entry->body->GetLinearVelocity());
}

void Physics2D::SetBodyVelocity(Rigidbody2D& rigidbody, const Vec2& velocity) {
  if (World::BodyEntry* entry = m_world->FindBody(rigidbody)) entry->body->SetLinearVelocity(ToB2(velocity));
}

float Physics2D::BodyAngularVelocity(const Rigidbody2D& rigidbody) const {
  const World::BodyEntry* entry = m_world->FindBody(rigidbody);
  return entry == nullptr ? 0.0f : entry->body->GetAngularVelocity() * kDegreesPerRadian;
}

void Physics2D::SetBodyAngularVelocity(Rigidbody2D& rigidbody, float degreesPerSecond) {
  if (World::BodyEntry* entry = m_world->FindBody(rigidbody)) {
    // 180 degrees per second becomes about 3.14 radians per second.
    entry->body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
  }
}

void Physics2D::AddBodyForce(Rigidbody2D& rigidbody, const Vec2& force) {
  if (World::BodyEntry* entry = m_world->FindBody(rigidbody))
    entry->body->ApplyForceToCenter(ToB2(force), true);
}

}  // namespace engine
