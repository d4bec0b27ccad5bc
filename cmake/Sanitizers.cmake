# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build, so that
# a memory fault or undefined behaviour anywhere fails the test run.
if(ORVEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Coverage for the libFuzzer targets reaches into the libraries they test.
if(ORVEX_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
