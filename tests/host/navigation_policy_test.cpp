#include "app/window/navigation_policy.h"

#include <gtest/gtest.h>

static NavigationDecision decision(std::string_view url) {
    const NavigationPolicy policy{"http://localhost:1234",
                                  [](std::string_view path) { return path == "/" || path == "/words"; }};
    return policy.decide(url);
}

TEST(NavigationPolicy, AllowsTheProgramsOwnPages) {
    for (const char* url : {"http://localhost:1234", "http://localhost:1234/", "http://localhost:1234/words?a#b",
                            "http://localhost:1234?a", "http://localhost:1234#b", "about:blank"}) {
        EXPECT_EQ(decision(url), NavigationDecision::allow) << url;
    }
}

TEST(NavigationPolicy, OpensOtherPagesAndMailExternally) {
    for (const char* url :
         {"http://localhost:12345/", "http://localhost/", "https://localhost:1234/", "http://127.0.0.1:1234/",
          "http://localhost:1234@example.org/", "http://localhost:1234.example.org/", "http://example.org/",
          "https://example.org/http://localhost:1234/", "mailto:someone@example.org"}) {
        EXPECT_EQ(decision(url), NavigationDecision::openExternally) << url;
    }
}

TEST(NavigationPolicy, BlocksWhatIsNoLink) {
    for (const char* url :
         {"", "file:///etc/passwd", "data:text/html,<script>readFile()</script>", "javascript:alert(1)",
          "blob:http://localhost:1234/1", "about:srcdoc", "ftp://example.org/", "view-source:http://localhost:1234/"}) {
        EXPECT_EQ(decision(url), NavigationDecision::block) << url;
    }
}

TEST(NavigationPolicy, LeadsToTheStartPageWhereTheServerHasNothing) {
    for (const char* url : {"http://localhost:1234/tools/words", "http://localhost:1234/gone?a#b",
                            "http://localhost:1234//", "http://localhost:1234/tools%2fwords"}) {
        EXPECT_EQ(decision(url), NavigationDecision::startPage) << url;
    }
}
