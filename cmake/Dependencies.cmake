# Everything we take from outside. The Debian packages are listed in scripts/packages.txt.

find_package(Threads REQUIRED)          # Threads::Threads
find_package(Qt6 REQUIRED Widgets)      # Qt6::Widgets
find_package(pugixml REQUIRED)          # pugixml::pugixml
find_package(CURL REQUIRED)             # CURL::libcurl
find_package(OpenSSL REQUIRED)          # OpenSSL::Crypto, OpenSSL::SSL
find_package(CLI11 REQUIRED)            # CLI11::CLI11
find_package(GTest REQUIRED)            # GTest::gtest, GTest::gmock
find_package(benchmark REQUIRED)        # benchmark::benchmark
find_package(EXPAT REQUIRED)            # EXPAT::EXPAT

find_package(PkgConfig REQUIRED)
pkg_check_modules(tinyxml REQUIRED IMPORTED_TARGET tinyxml)     # PkgConfig::tinyxml, and so on
pkg_check_modules(ldap REQUIRED IMPORTED_TARGET ldap)
pkg_check_modules(strophe REQUIRED IMPORTED_TARGET libstrophe)
pkg_check_modules(pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(crypt REQUIRED IMPORTED_TARGET libcrypt)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
