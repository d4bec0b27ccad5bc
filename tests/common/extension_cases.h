#pragma once

namespace orvex::test {

// Paths and the same paths with their extension replaced by ".or6p": the
// one table against which both the command line's and the shell's
// replacers are tested, so that they agree.
struct ExtensionCase {
  const char* path;
  const char* replaced;
};

inline constexpr ExtensionCase kExtensionCases[] = {
    {"/jobs/pile.or6d", "/jobs/pile.or6p"},
    {"/jobs/pile.v2.ord", "/jobs/pile.v2.or6p"},
    {"/jobs.2014/pile", "/jobs.2014/pile.or6p"},    // a dot in a folder is no extension
    {"pile", "pile.or6p"},
    {"/a/.x", "/a/.x.or6p"},                        // a name that begins with a dot has no extension
    {"/a/..x", "/a/..x.or6p"},
    {"/a/.x.or6d", "/a/.x.or6p"},
    {"/a/pile.", "/a/pile.or6p"},                   // an empty extension is still one
    {"/a/", "/a/.or6p"},
};

}  // namespace orvex::test
