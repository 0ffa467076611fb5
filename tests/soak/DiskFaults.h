#pragma once

/// Takes the place of write, fsync and rename in this program, to make a save go wrong at a chosen step.
namespace DiskFaults
{

enum class Kind
{
    /// That step and all later ones fail.
    Error,
    /// The process is killed there; a write gets half of its bytes out first.
    Kill
};

/// Steps count from 0, from now on.
void Arm(Kind eKind, int nStep);

} // namespace DiskFaults
