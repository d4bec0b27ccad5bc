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

// Heading indents and star counts are those of the printed tables.
constexpr MethodDefinition kMethods[] = {
    {MethodIndex::General, 5, 1, 29, 18, "* GENERAL METHOD *", true, general_method, nullptr},
    {MethodIndex::Fhwa, 1, 1, 28, 22, "*  FED. HWY. METHOD  *", true, fhwa_side_friction,
     fhwa_unit_end_bearing},
    {MethodIndex::Usace, 2, 1, 28, 22, "* ARMY CORPS METHOD  *", true, usace_side_friction,
     usace_unit_end_bearing},
    {MethodIndex::RevisedLambda, 3, 1, 28, 22, "*  LAMBDA 2 METHOD   *", false,
     revised_lambda_side_friction, api_unit_end_bearing},
    {MethodIndex::Api, 4, 2, 28, 22, "*  API RP-2A (1994)  *", true, api_side_friction,
     api_unit_end_bearing},
    {MethodIndex::Ngi, 6, 2, 10, 52, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *", true,
     ngi_side_friction, ngi_unit_end_bearing},
    {MethodIndex::Icp, 7, 2, 20, 35, "*  IMPERIAL COLLEGE (MTD) METHOD  *", true, icp_side_friction,
     icp_unit_end_bearing},
    {MethodIndex::Fugro, 8, 2, 20, 35, "*    FUGRO 2004 (FUGRO) METHOD    *", true, fugro_side_friction,
     fugro_unit_end_bearing},
    {MethodIndex::Uwa, 9, 2, 13, 45, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *", true,
     uwa_side_friction, uwa_unit_end_bearing},
};

}  // namespace

std::span<const MethodDefinition> methods_in_report_order() { return kMethods; }

const MethodDefinition& method_by_code(int code) {
  for (const MethodDefinition& m : kMethods) {
    if (m.code == code) return m;
  }
  return kMethods[4];  // API RP-2A; codes are validated when read
}

const MethodDefinition& method_by_index(MethodIndex index) {
  for (const MethodDefinition& m : kMethods) {
    if (m.index == index) return m;
  }
  return kMethods[4];
}

}  // namespace orvex
