#include "method_registry.h"

#include "api_method.h"
#include "fhwa_method.h"
#include "fugro_method.h"
#include "general_method.h"
#include "icp_method.h"
#include "ngi_method.h"
#include "revised_lambda_method.h"
#include "usace_method.h"
#include "uwa_method.h"

namespace orvex {

namespace {

// The one table of the methods: the index the driver and the assembly use,
// the code of the project file, and the heading of the printed table (its
// indent and its row of stars).
constexpr MethodDefinition kMethods[] = {
    {MethodIndex::General, MethodCode::UserSpecified, 29, 18, "* GENERAL METHOD *", general_method, nullptr},
    {MethodIndex::Fhwa, MethodCode::Fhwa, 28, 22, "*  FED. HWY. METHOD  *", fhwa_side_friction,
     fhwa_unit_end_bearing},
    {MethodIndex::Usace, MethodCode::Usace, 28, 22, "* ARMY CORPS METHOD  *", usace_side_friction,
     usace_unit_end_bearing},
    {MethodIndex::RevisedLambda, MethodCode::RevisedLambda, 28, 22, "*  LAMBDA 2 METHOD   *",
     revised_lambda_side_friction, api_unit_end_bearing},
    {MethodIndex::Api, MethodCode::Api, 28, 22, "*  API RP-2A (1994)  *", api_side_friction,
     api_unit_end_bearing},
    {MethodIndex::Ngi, MethodCode::Ngi, 10, 52, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
     ngi_side_friction, ngi_unit_end_bearing},
    {MethodIndex::Icp, MethodCode::Icp, 20, 35, "*  IMPERIAL COLLEGE (MTD) METHOD  *", icp_side_friction,
     icp_unit_end_bearing},
    {MethodIndex::Fugro, MethodCode::Fugro, 20, 35, "*    FUGRO 2004 (FUGRO) METHOD    *", fugro_side_friction,
     fugro_unit_end_bearing},
    {MethodIndex::Uwa, MethodCode::Uwa, 13, 45, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *",
     uwa_side_friction, uwa_unit_end_bearing},
};

}  // namespace

std::span<const MethodDefinition> methods_in_report_order() { return kMethods; }

const MethodDefinition& method_by_code(MethodCode code) {
  for (const MethodDefinition& m : kMethods) {
    if (m.code == code) return m;
  }
  return kMethods[4];  // not reached: every code has its row
}

const MethodDefinition& method_by_index(MethodIndex index) {
  for (const MethodDefinition& m : kMethods) {
    if (m.index == index) return m;
  }
  return kMethods[4];  // not reached: every index has its row
}

}  // namespace orvex
