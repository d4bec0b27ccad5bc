#pragma once

#include "method_context.h"
#include "method_workspace.h"

namespace orvex {

// NGI method for driven offshore piles (Clausen, Aas and Karlsrud 2005 for
// sand, Karlsrud, Clausen and Aas 2005 for clay): unit side friction of sand
// from the relative density that the cone resistance gives, scaled by the
// depth ratio z / L; of clay from the strength ratio Su / sigma' and the
// plasticity index.
void ngi_side_friction(const MethodContext& ctx, MethodWorkspace& ws);

// NGI unit end bearing of sand from the cone resistance and the relative
// density, for closed and open sections, cut to qmax.
void ngi_unit_end_bearing(const MethodContext& ctx, MethodWorkspace& ws);

// Effective vertical stresses at the top and the bottom of a segment
// (ksf / kPa).
struct SegmentStresses {
  double top = 0.0;
  double bottom = 0.0;
};

// The stresses of a segment as the NGI method leaves them: the bottom
// stress of clay and silt raised to 1E-10 (its strength ratio divides by
// it), and in English runs the top stress of sand raised to 1E-8 once its
// friction is computed. NGI's end bearing computes with these, and so do
// the methods run after NGI, ICP/MTD, Fugro and UWA: this is the hand-over
// from NGI to them.
SegmentStresses stresses_after_ngi(const SoilSegment& segment, bool english);

}  // namespace orvex
