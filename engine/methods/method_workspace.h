#pragma once

#include "../engine_limits.h"

namespace orvex {

// Internal method index: the order in which the driver and the capacity
// assembly know the methods.
enum class MethodIndex {
  Fhwa = 1,
  Usace = 2,
  RevisedLambda = 3,
  Api = 4,
  Ngi = 5,
  Icp = 6,
  Fugro = 7,
  Uwa = 8,
  General = 9,
};

// Plug state of a node: the tip resistance of an open pile is governed by
// the plug (or the section is closed), or by the friction of the soil plug.
inline constexpr int kPlugged = 1;
inline constexpr int kUnplugged = 2;

// One method's results. Arrays are 1-based (index 0 unused): segments
// j = 1..N, nodes k = 1..M. Stresses in ksf / kPa, forces in kips / kN.
struct MethodWorkspace {
  bool computed = false;

  // Per segment, at its top and bottom.
  double f_top[kMaxSegments + 1] = {};   // outer unit friction
  double f_bot[kMaxSegments + 1] = {};
  double fi_top[kMaxSegments + 1] = {};  // inner unit friction (soil plug)
  double fi_bot[kMaxSegments + 1] = {};
  double q_top[kMaxSegments + 1] = {};   // unit end bearing
  double q_bot[kMaxSegments + 1] = {};

  // Per node.
  double unit_friction[kMaxNodes + 1] = {};    // f_k
  double friction_limit[kMaxNodes + 1] = {};   // flim_k
  double capped_friction[kMaxNodes + 1] = {};  // c_k, shown as the unit friction of the node
  double side_resistance[kMaxNodes + 1] = {};  // S_k: cumulative (factored) side resistance
  double load_transfer[kMaxNodes + 1] = {};    // T_k: cumulative side resistance for the t-z curves
  double end_bearing[kMaxNodes + 1] = {};      // E_k from the assembly (self weight in tension)
  double end_bearing_reduced[kMaxNodes + 1] = {};  // B_k: E_k times the LRFD factor on end bearing
  double capacity[kMaxNodes + 1] = {};         // Q_k = S_k + B_k
  // End bearing handed to the settlement analysis: E_k, or B_k when the
  // load-transfer curves use reduced values.
  double transfer_end_bearing[kMaxNodes + 1] = {};
  int plug_status[kMaxNodes + 1] = {};
};

}  // namespace orvex
