// A piece of behaviour on a node, made by `node.Add<T>(...)`. Its constructor only stores what it is given;
// the work begins in the callbacks. This header brings all that a typical component needs.
#pragma once

#include "engine/async/Waits.h"
#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace torvik {

class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    // A component that is switched off gets no frames and, if it is a graphic, is not drawn.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsActiveAndEnabled() const { return running_; }

protected:
    // Once, even on an inactive node: in the order of adding when its scene has been built, or at once when
    // added to a live scene. Skipped, like all that follows, if its node has been destroyed by then.
    virtual void OnCreated() {}
    // Whenever it becomes enabled on an active node, the first time straight after OnCreated.
    virtual void OnEnabled() {}
    // Once, while enabled, before its first frame is run or drawn.
    virtual void OnStarted() {}
    virtual void OnFrame() { wantsFrames_ = false; }
    virtual void OnDisabled() {}
    // At the end of the frame, while its node and its neighbours can still be used. Handlers, routines and
    // tweens need no clean-up here.
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}

private:
    friend class Node;
    friend class SceneTree;

    void RefreshActivity();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool wantsFrames_ = true;
};

}  // namespace torvik
