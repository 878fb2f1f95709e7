/*
 * Keeps one navigation mesh and one crowd per scene, and ties agents and obstacles to them. Meshes
 * are built on first demand, and agents and obstacles hold plain pointers or ids into them, so
 * they must be detached before a mesh or crowd goes away. Once a frame the navigation hook drops
 * unloaded scenes, applies obstacle changes, places agents that need it, steps the crowds and
 * copies the results to the transforms. Placement that fails for an agent leaves it without a
 * crowd, which makes the next frame try again.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "Detour must be built with 32-bit polygon references");

namespace wh {

namespace {

std::string SceneLabel(const Scene& scene) {
    return scene.Path().empty() ? "'" + scene.Name() + "'" : "'" + scene.Name() + "' (" + scene.Path() + ")";
}

// Brings an angle into -180 up to, but not including, 180. For 350, fmod(530, 360) is 170 and the
// result is -10. The extra 360 is for negative input, where fmod keeps the sign.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}

} // namespace

// ---------------------------------------------------------------- lifetime

NavSystem::NavSystem(World& world) : World_(&world) {
    HookToken_ = world.AddHook(FramePhase::Navigation, [this] { Update(float(World_->GetTime().DeltaTime)); });
}

// The hook captures this, so it must be gone before the object is.
NavSystem::~NavSystem() { World_->RemoveHook(HookToken_); }

NavSystem* NavSystem::Find(const World& world) { return world.FindService<NavSystem>(); }
NavSystem& NavSystem::Of(World& world) { return world.Service<NavSystem>(); }

// ---------------------------------------------------------------- meshes

NavSystem::SceneNav* NavSystem::NavById(std::uint32_t sceneId) {
    for (auto& n : Scenes_)
        if (n->SceneId == sceneId) return n.get();
    return nullptr;
}

// Returns the scene's navigation, building it on the first call, which makes that call costly. A
// failure with an error is logged once and remembered, so later calls return null at once until
// Invalidate clears it.
NavSystem::SceneNav* NavSystem::NavOf(Scene& scene) {
    if (SceneNav* n = NavById(scene.Id())) return n;
    if (std::find(FailedScenes_.begin(), FailedScenes_.end(), scene.Id()) != FailedScenes_.end()) return nullptr;
    // Not recorded as a failure, so a scene that gains ground data later still gets its mesh.
    if (!scene.Data().is_object() || !scene.Data().contains("ground")) return nullptr;
    NavBuildInput input;
    std::string error;
    std::shared_ptr<NavMesh> mesh;
    if (NavBuildInput::FromSceneData(scene.Data(), input, error) && !input.Empty())
        mesh = NavMesh::Build(input, error);
    if (!mesh) {
        if (error.empty()) return nullptr; // ground section present but empty: nothing to walk on yet
        Log::Error("navigation: scene " + SceneLabel(scene) + ": " + error);
        FailedScenes_.push_back(scene.Id());
        return nullptr;
    }
    auto nav = std::make_unique<SceneNav>();
    nav->Target = &scene;
    nav->SceneId = scene.Id();
    nav->Mesh = mesh;
    nav->Crowd = std::make_unique<NavCrowd>(mesh);
    if (!nav->Crowd->Valid()) {
        Log::Error("navigation: scene " + SceneLabel(scene) + ": could not create the crowd");
        FailedScenes_.push_back(scene.Id());
        return nullptr;
    }
    // Carving obstacles already enabled in this scene cut into it at the next phase.
    Scenes_.push_back(std::move(nav));
    return Scenes_.back().get();
}

// An object whose own scene has no mesh uses the active scene's. The answer can therefore change
// when the active scene does, which is why Update asks again each frame.
NavSystem::SceneNav* NavSystem::NavFor(const SceneObject& object) {
    if (Scene* own = object.GetScene())
        if (SceneNav* n = NavOf(*own)) return n;
    return NavOf(World_->ActiveScene());
}

bool NavSystem::Prepare(Scene& scene) { return NavOf(scene) != nullptr; }

// Throws the scene's mesh and crowd away and forgets an earlier failure. Placing the users again
// then builds a new mesh through NavFor, if the scene data allows it.
void NavSystem::Invalidate(Scene& scene) {
    FailedScenes_.erase(std::remove(FailedScenes_.begin(), FailedScenes_.end(), scene.Id()), FailedScenes_.end());
    SceneNav* nav = NavById(scene.Id());
    if (!nav) return;
    NavCrowd* crowd = nav->Crowd.get();
    std::vector<NavAgent*> moved;
    // Detach clears Crowd_, so the agents to place again are noted here; afterwards nothing would
    // tell them from agents that had no crowd before.
    for (NavAgent* a : Agents_.Items())
        if (a->Crowd_ == crowd) {
            Detach(*a);
            moved.push_back(a);
        }
    for (NavObstacle* o : Obstacles_.Items())
        if (o->Crowd_ == crowd || (o->Carved_ && o->SceneId_ == nav->SceneId)) DetachObstacle(*o);
    Scenes_.erase(std::find_if(Scenes_.begin(), Scenes_.end(), [nav](const auto& n) { return n.get() == nav; }));
    for (NavAgent* a : moved) Place(*a);
    // Carving obstacles are left out because they now have Carved_ false, and the next Update cuts
    // them in.
    for (NavObstacle* o : Obstacles_.Items())
        if (!o->Carving_ && !o->Crowd_) PlaceObstacle(*o);
}

const NavMesh* NavSystem::MeshOf(Scene& scene) {
    SceneNav* n = NavOf(scene);
    return n ? n->Mesh.get() : nullptr;
}

// The active scene comes first, then the first loaded scene that has or can build a mesh. Point
// and path queries made without a scene go through here.
const NavMesh* NavSystem::ActiveMesh() {
    if (SceneNav* n = NavOf(World_->ActiveScene())) return n->Mesh.get();
    for (Scene* s : World_->LoadedScenes())
        if (SceneNav* n = NavOf(*s)) return n->Mesh.get();
    return nullptr;
}

bool NavSystem::SamplePosition(const glm::vec3& source, float maxDistance, NavMeshHit& hit) {
    const NavMesh* mesh = ActiveMesh();
    hit = NavMeshHit{};
    return mesh && mesh->SamplePosition(source, maxDistance, hit);
}

bool NavSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavPath& path) {
    const NavMesh* mesh = ActiveMesh();
    path = NavPath{};
    return mesh && mesh->CalculatePath(from, to, path);
}

bool NavSystem::Sample(const glm::vec3& source, float maxDistance, NavMeshHit& hit) {
    World* w = World::TryCurrent();
    hit = NavMeshHit{};
    return w && Of(*w).SamplePosition(source, maxDistance, hit);
}

bool NavSystem::Path(const glm::vec3& from, const glm::vec3& to, NavPath& path) {
    World* w = World::TryCurrent();
    path = NavPath{};
    return w && Of(*w).CalculatePath(from, to, path);
}

glm::vec3 NavSystem::NearestPointOr(const glm::vec3& source, float within) {
    NavMeshHit hit;
    return Sample(source, within, hit) ? hit.Position : source;
}

// Removes the navigation of scenes that are no longer loaded, detaching agents and obstacles first
// so that none keeps a pointer to a deleted crowd.
void NavSystem::DropStaleScenes() {
    const std::vector<Scene*> loaded = World_->LoadedScenes();
    for (std::size_t i = 0; i < Scenes_.size();) {
        SceneNav& n = *Scenes_[i];
        // Target may dangle, so it is read only after its address is found among living scenes.
        // The id check catches a new scene that took the same address.
        const bool alive = (std::find(loaded.begin(), loaded.end(), n.Target) != loaded.end() &&
                            n.Target->Id() == n.SceneId) ||
                           (n.Target == &World_->PersistentScene() && n.Target->Id() == n.SceneId);
        if (alive) {
            ++i;
            continue;
        }
        for (NavAgent* a : Agents_.Items())
            if (a->Crowd_ == n.Crowd.get()) Detach(*a);
        for (NavObstacle* o : Obstacles_.Items())
            if (o->Crowd_ == n.Crowd.get() || (o->Carved_ && o->SceneId_ == n.SceneId)) DetachObstacle(*o);
        // The next entry slides into this index, so i stays as it is.
        Scenes_.erase(Scenes_.begin() + std::ptrdiff_t(i));
    }
}

// ---------------------------------------------------------------- crowds

void NavSystem::RestartCrowd(SceneNav& nav, int capacity) {
    // Resets the crowd to a new capacity and puts its users back. Their slot numbers change, and
    // destinations are requested again by Place.
    NavCrowd* crowd = nav.Crowd.get();
    std::vector<NavAgent*> agents;
    for (NavAgent* a : Agents_.Items())
        if (a->Crowd_ == crowd) {
            // Cleared by hand and not through Detach, since a slot number kept past the reset
            // could remove someone else's agent from the new crowd.
            a->Crowd_ = nullptr; // the slots die with the reset
            a->Slot_ = -1;
            agents.push_back(a);
        }
    std::vector<NavObstacle*> standIns;
    for (NavObstacle* o : Obstacles_.Items())
        if (o->Crowd_ == crowd) {
            o->Crowd_ = nullptr;
            o->StandIns_.clear();
            standIns.push_back(o);
        }
    crowd->Reset(nav.Mesh, capacity);
    for (NavObstacle* o : standIns) PlaceObstacle(*o);
    for (NavAgent* a : agents) Place(*a);
}

// Queues the hole; the mesh itself changes at UpdateObstacles. Without a mesh Carved_ stays false,
// so the next frame tries again.
void NavSystem::Carve(NavObstacle& o) {
    SceneNav* nav = NavFor(o.GetObject());
    if (!nav) return;
    const NavShape shape = o.WorldShape();
    // Marked as cut even when the mesh refuses it, so a bad shape is reported once, not every frame.
    o.Carved_ = true;
    // Update measures later movement and resizing against this shape, so a refused obstacle gets
    // another try once it changes enough.
    o.Placed_ = shape;
    o.SceneId_ = nav->SceneId;
    o.CarveId_ = nav->Mesh->AddObstacle(shape);
    if (o.CarveId_ == 0) {
        Log::Error("navigation: scene " + SceneLabel(*nav->Target) + ": '" + o.GetObject().Name() +
                   "' could not be carved (more than " + std::to_string(NavMesh::MaxObstacles) +
                   " carving obstacles?)");
        return;
    }
    nav->CarveDirty = true;
}

// ---------------------------------------------------------------- agents

void NavSystem::Register(NavAgent& agent) {
    if (agent.System_ == this) return;
    agent.System_ = this;
    Agents_.Add(agent, agent.Sequence_);
    Place(agent);
}

void NavSystem::Unregister(NavAgent& agent) {
    if (agent.System_ != this) return;
    // Must come before System_ is cleared and while Crowd_ is still set, or the slot would stay
    // taken in the crowd.
    Detach(agent);
    Agents_.Remove(agent);
    agent.System_ = nullptr;
}

void NavSystem::Detach(NavAgent& agent) {
    if (agent.Crowd_) agent.Crowd_->Remove(agent.Slot_);
    agent.Crowd_ = nullptr;
    agent.Slot_ = -1;
    agent.Velocity_ = glm::vec3(0.0f);
}

// Moves the agent into the crowd of the mesh under it. It is detached first, so a false return
// leaves it in no crowd. On success it starts at the nearest mesh point and takes up its
// destination again.
bool NavSystem::Place(NavAgent& agent, float range) {
    Detach(agent);
    SceneNav* nav = NavFor(agent.GetObject());
    if (!nav) return false;
    Transform& t = agent.GetTransform();
    // An agent's own height of headroom always counts, so one standing a
    // little above the ground still finds it.
    const float r = range;
    NavMeshHit hit;
    if (!nav->Mesh->FindNearest(t.Position(), glm::vec3(r, std::max(r, agent.Height_), r), hit)) return false;
    if (r > NavAgent::PlacementRange && hit.Distance > r) return false; // a far search is a sphere
    if (nav->Crowd->Full()) {
        if (nav->Crowd->Capacity() >= NavCrowd::MaxCapacity) {
            Log::Error("navigation: more than " + std::to_string(NavCrowd::MaxCapacity) + " agents in scene " +
                       SceneLabel(*nav->Target));
            return false;
        }
        // The agent being placed has no crowd at this point, so the restart doesn't place it too;
        // it takes its slot just below. The hit stays good because the mesh is unchanged.
        RestartCrowd(*nav, nav->Crowd->Capacity() * 2);
    }
    agent.Arrived_ = false;
    agent.IdleParams_ = agent.Idle();
    const auto params = NavCrowd::AgentParams(agent.Radius_, agent.Height_, agent.Speed_, agent.Acceleration_,
                                              agent.EffectiveQuality(), agent.IdleParams_);
    const int slot = nav->Crowd->Add(hit.Position, params);
    if (slot < 0) return false;
    agent.Crowd_ = nav->Crowd.get();
    agent.Slot_ = slot;
    agent.SceneId_ = nav->SceneId;
    agent.Arrived_ = false;
    if (agent.UpdatePosition_) t.SetPosition(hit.Position);
    // Read back from the transform, because Update compares the transform with this value to
    // notice that other code moved the object.
    agent.LastWritten_ = t.Position();
    // A new slot knows no target, so the destination has to be sent again.
    if (agent.HasDestination_) agent.RequestTarget();
    agent.RefreshIdle();
    return true;
}

// Copies the crowd's result for one agent to its transform and works out the remaining distance
// and arrival. It needs the crowd to have been stepped already this frame.
void NavSystem::Advance(NavAgent& agent, float dt) {
    dtCrowdAgent* ag = agent.Crowd_ ? agent.Crowd_->Agent(agent.Slot_) : nullptr;
    if (!ag) return;
    Transform& t = agent.GetTransform();
    const glm::vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
    agent.Velocity_ = glm::vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
    if (agent.UpdatePosition_) {
        t.SetPosition(pos);
        agent.LastWritten_ = t.Position();
    }
    const glm::vec2 flat(agent.Velocity_.x, agent.Velocity_.z);
    // Below about 0.0001 units per second the direction means nothing, and atan2(0, 0) would turn
    // a standing agent to yaw 0.
    if (agent.UpdateRotation_ && glm::dot(flat, flat) > 1e-8f) {
        const float target = glm::degrees(std::atan2(flat.x, flat.y));
        const glm::vec3 fwd = t.Forward();
        const float current = glm::degrees(std::atan2(fwd.x, fwd.z));
        // Takes the short way round: from 170 to -170 the difference of -340 wraps to 20. At 120
        // degrees per second and dt 0.05 the step is 6, so the yaw becomes 176.
        const float delta = WrapDegrees(target - current);
        const float step = agent.AngularSpeed_ * dt;
        float yaw = target;
        if (agent.AngularSpeed_ < NavAgent::InstantTurn && std::fabs(delta) > step)
            yaw = current + (delta > 0.0f ? step : -step);
        t.SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    }

    if (!agent.HasDestination_) {
        agent.Remaining_ = 0.0f;
        return;
    }
    const bool following = !agent.Arrived_ && !agent.Stopped_;
    if (following && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
        // Along the corners Detour keeps, then straight on to the path's end.
        float len = 0.0f;
        glm::vec3 at = pos;
        for (int i = 0; i < ag->ncorners; ++i) {
            const glm::vec3 c(ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]);
            len += glm::distance(at, c);
            at = c;
        }
        // Detour keeps only the next few corners. Without the end flag the rest is taken as a
        // straight line to the corridor's target, so the length can come out short on a winding
        // path.
        const bool ends = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
        if (!ends) {
            const float* end = ag->corridor.getTarget();
            len += glm::distance(at, glm::vec3(end[0], end[1], end[2]));
        }
        agent.Remaining_ = len;
    } else {
        // With no valid path to follow, while stopped or after arriving, the straight distance
        // stands in.
        agent.Remaining_ = glm::distance(pos, agent.Destination_);
    }
    // Arriving and walking again use different distances, so small pushes don't make an agent
    // flicker between the two. With StoppingDistance_ 0.5 and Radius_ 0.4 it sets off again only
    // beyond 0.9.
    if (following && !agent.PathPending() &&
        agent.Remaining_ <= std::max(agent.StoppingDistance_, NavAgent::ArriveDistance)) {
        agent.Arrived_ = true;
        const float zero[3] = {0, 0, 0};
        // A zero velocity request replaces the path target; otherwise the crowd would go on
        // steering to the exact end point.
        agent.Crowd_->Detour().requestMoveVelocity(agent.Slot_, zero);
        agent.RefreshIdle();
    } else if (agent.Arrived_ && !agent.Stopped_ &&
               agent.Remaining_ > agent.StoppingDistance_ + std::max(agent.Radius_, 0.1f)) {
        // Pushed well away from where it stopped: walk back.
        agent.Arrived_ = false;
        agent.RequestTarget();
        agent.RefreshIdle();
    }
}

// ---------------------------------------------------------------- obstacles

void NavSystem::Register(NavObstacle& obstacle) {
    if (obstacle.System_ == this) return;
    obstacle.System_ = this;
    Obstacles_.Add(obstacle, obstacle.Sequence_);
    ObstacleChanged(obstacle);
}

void NavSystem::Unregister(NavObstacle& obstacle) {
    if (obstacle.System_ != this) return;
    DetachObstacle(obstacle);
    Obstacles_.Remove(obstacle);
    obstacle.System_ = nullptr;
}

void NavSystem::DetachObstacle(NavObstacle& o) {
    if (o.Crowd_)
        for (const auto& s : o.StandIns_) o.Crowd_->Remove(s.Slot);
    o.Crowd_ = nullptr;
    o.StandIns_.clear();
    if (o.Carved_ && o.CarveId_ != 0)
        if (SceneNav* nav = NavById(o.SceneId_)) {
            nav->Mesh->RemoveObstacle(o.CarveId_);
            nav->CarveDirty = true;
        }
    o.Carved_ = false;
    o.CarveId_ = 0;
}

// Detaching clears Carved_, and that alone makes Update cut a carving obstacle again.
void NavSystem::ObstacleChanged(NavObstacle& o) {
    DetachObstacle(o);
    if (o.Carving_) return; // cut in at the next navigation phase
    PlaceObstacle(o);
}

void NavSystem::PlaceObstacle(NavObstacle& o) {
    SceneNav* nav = NavFor(o.GetObject());
    if (!nav) return;
    const NavShape shape = o.WorldShape();
    o.Placed_ = shape;
    o.SceneId_ = nav->SceneId;
    o.Crowd_ = nav->Crowd.get();
    // Cover the footprint with circles no wider than a big agent.
    std::vector<std::pair<glm::vec3, float>> circles;
    if (shape.Kind == NavShapeKind::Cylinder) {
        circles.push_back({shape.Center, shape.Radius()});
    } else {
        const float cell = std::clamp(std::min(shape.Size.x, shape.Size.z), 0.1f, NavCrowd::MaxAgentRadius);
        // At most 16 cells a side; on longer boxes the cells, and so the circles, grow instead.
        const int nx = std::clamp(int(std::ceil(shape.Size.x / cell)), 1, 16);
        const int nz = std::clamp(int(std::ceil(shape.Size.z / cell)), 1, 16);
        const float dx = shape.Size.x / float(nx), dz = shape.Size.z / float(nz);
        // Half the cell's diagonal, so the circle covers its corners: a 1 by 1 cell gets about
        // 0.71.
        const float radius = 0.5f * std::sqrt(dx * dx + dz * dz);
        const float yaw = glm::radians(shape.Yaw), c = std::cos(yaw), s = std::sin(yaw);
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < nz; ++k) {
                // A 4 by 4 grid keeps 12 of its 16 circles.
                if (i > 0 && i < nx - 1 && k > 0 && k < nz - 1) continue; // only the rim steers agents
                const float x = -shape.Size.x * 0.5f + dx * (float(i) + 0.5f);
                const float z = -shape.Size.z * 0.5f + dz * (float(k) + 0.5f);
                // Turns the offset the way yaw is measured: at 90 degrees local +z becomes world
                // +x.
                circles.push_back({shape.Center + glm::vec3(x * c + z * s, 0.0f, -x * s + z * c), radius});
            }
    }
    for (const auto& [center, radius] : circles) {
        if (nav->Crowd->Full()) break;
        NavMeshHit hit;
        const float r = radius + 1.0f;
        if (!nav->Mesh->FindNearest(center, glm::vec3(r, std::max(r, shape.Size.y), r), hit)) continue;
        const int slot = nav->Crowd->Add(hit.Position, NavCrowd::StaticParams(radius, std::max(shape.Size.y, 0.1f)));
        if (slot >= 0) o.StandIns_.push_back({slot, hit.Position, hit.Poly});
    }
}

// ---------------------------------------------------------------- the frame

void NavSystem::Update(float dt) {
    // Comes first because the loops below follow crowd pointers and scene ids.
    DropStaleScenes();
    for (NavObstacle* o : Obstacles_.Items()) {
        const NavShape now = o->WorldShape();
        // The yaw difference is wrapped, so going from 359.8 to 0.1 counts as 0.3 degrees and not
        // as a turn.
        const bool resized = glm::distance(now.Size, o->Placed_.Size) > 1e-4f ||
                             std::fabs(WrapDegrees(now.Yaw - o->Placed_.Yaw)) > 0.5f || now.Kind != o->Placed_.Kind;
        const float moved = glm::distance(now.Center, o->Placed_.Center);
        if (o->Carving_) {
            // Movement is measured from the last cut and adds up: at 0.04 a frame with a threshold
            // of 0.1, the third frame cuts again, at 0.12.
            if (!o->Carved_ || resized || moved > o->MoveThreshold_) {
                DetachObstacle(*o);
                Carve(*o);
            }
        } else if (!o->Crowd_ || resized || moved > 1e-4f) {
            ObstacleChanged(*o);
        }
    }
    // Only the tiles the changed obstacles touch are rebuilt; the crowd moves
    // agents off polygons that went away on its next update.
    for (auto& n : Scenes_)
        if (n->CarveDirty) {
            n->CarveDirty = false;
            // Runs once per mesh, however many obstacles changed, and before agents are placed, so
            // they land on the new polygons.
            if (n->Mesh->UpdateObstacles()) ++CarveRebuilds_;
        }

    for (NavAgent* a : Agents_.Items()) {
        SceneNav* want = NavFor(a->GetObject());
        if (!a->Crowd_ || !want || want->SceneId != a->SceneId_) {
            Place(*a);
            continue;
        }
        // Other code moved the object, so the agent joins the crowd again at the new spot instead
        // of being pulled back.
        if (a->UpdatePosition_ && glm::distance(a->GetTransform().Position(), a->LastWritten_) > 1e-3f) Place(*a);
    }
    for (auto& n : Scenes_) n->Crowd->Update(dt);
    // Stand-ins are pushed like any agent; put them back.
    for (NavObstacle* o : Obstacles_.Items()) {
        if (!o->Crowd_) continue;
        for (auto& s : o->StandIns_) {
            dtCrowdAgent* ag = o->Crowd_->Agent(s.Slot);
            if (!ag) continue;
            if (!o->Crowd_->Mesh().Detour()->isValidPolyRef(s.Poly)) {
                // Its tile was rebuilt round a carved obstacle: find its ground anew.
                NavMeshHit hit;
                if (!o->Crowd_->Mesh().FindNearest(s.Home, glm::vec3(1.0f), hit)) continue;
                s.Home = hit.Position;
                s.Poly = hit.Poly;
            }
            const float home[3] = {s.Home.x, s.Home.y, s.Home.z};
            // Corridor, position and velocity go back together; a corridor still at the pushed
            // spot would disagree with npos in the next crowd step.
            ag->corridor.reset(s.Poly, home);
            dtVcopy(ag->npos, home);
            dtVset(ag->vel, 0, 0, 0);
        }
    }
    for (NavAgent* a : Agents_.Items()) Advance(*a, dt);
}

} // namespace wh
