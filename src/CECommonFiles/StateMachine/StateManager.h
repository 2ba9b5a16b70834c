#pragma once

#include <string_view>

/// A state machine as CStateMachineRunner sees it. Configure runs on the owner's thread, before the
/// runner's starts; the rest run on the runner's.
class IStateManager {
public:
    virtual ~IStateManager() = default;

    virtual bool Start() = 0;
    /// True while there is more to do.
    virtual bool Step() = 0;
    /// After the last step.
    virtual bool Finish() = 0;
    /// In place of Finish, when the owner stops the runner early.
    virtual bool Abort() = 0;
    /// False refuses the start string.
    virtual bool Configure(std::u16string_view startString) = 0;
};
