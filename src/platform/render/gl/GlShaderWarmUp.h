// GlShaderWarmUp: gets every program built and every kind of draw the game makes (GlDrawKind) compiled
// by the driver before the game first needs it, a step or two a frame. A step builds one program or
// draws one kind where no one sees it (a software rasteriser compiles the code for a kind at its first
// draw, a few milliseconds each); a frame takes at most kStepsPerFrame steps and starts no new one once
// kFrameBudgetSeconds are spent. The splash shows for a second, which is time enough for the list.
#pragma once

#include <cstddef>
#include <span>

#include "platform/render/gl/GlDrawKind.h"

namespace lanehop {

class GlShaderWarmUp {
public:
    // What the steps ask of the backend.
    class Target {
    public:
        enum class Build { Linked, Started, Compiling, Failed };
        virtual ~Target() = default;
        // Starts building the program, or takes the outcome of the build started before.
        virtual Build BuildProgram(GlProgramId id) = 0;
        // Draws the kind where nothing of it shows, so the driver compiles for it now.
        virtual void DrawUnseen(const GlDrawKind& kind) = 0;
    };

    static constexpr int kStepsPerFrame = 2;
    static constexpr double kFrameBudgetSeconds = 0.006;

    // The kinds the game draws, in the order it first needs them.
    static std::span<const GlDrawKind> GameKinds();

    explicit GlShaderWarmUp(std::span<const GlDrawKind> kinds = GameKinds()) : kinds_(kinds) {}

    // One frame's steps.
    void RunFrame(Target& target, int maxSteps = kStepsPerFrame, double budgetSeconds = kFrameBudgetSeconds);
    bool done() const { return next_ >= kinds_.size(); }
    bool Covers(const GlDrawKind& kind) const;

private:
    std::span<const GlDrawKind> kinds_;
    std::size_t next_ = 0;
};

}  // namespace lanehop
