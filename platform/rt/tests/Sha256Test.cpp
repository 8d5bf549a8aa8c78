// SHA-256 against the test vectors of FIPS 180-4 and the lengths around the block's padding boundary.
#include "platform/rt/Sha256.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sha256, PublishedVectors) {
    struct Geval {
        std::string invoer;
        const char* digest;
    };
    const Geval gevallen[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(rt::sha256Hex(g.invoer), g.digest) << g.invoer.size();
}

// 55 bytes fit the length in the same block, 56 need a second one; bytes above 127 count as unsigned.
TEST(Sha256, PaddingBoundaryAndHighBytes) {
    EXPECT_EQ(rt::sha256Hex(std::string(55, 'a')), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(rt::sha256Hex(std::string(56, 'a')), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
    EXPECT_EQ(rt::sha256Hex(std::string(64, 'a')), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
    EXPECT_EQ(rt::sha256(std::string("\xff")), rt::sha256(std::string(1, static_cast<char>(0xff))));
    EXPECT_EQ(rt::sha256Hex(std::string(1, static_cast<char>(0xff))),
              "a8100ae6aa1940d0b663bb31cd466142ebbdbd5187131b92d93818987832eb89");
}
