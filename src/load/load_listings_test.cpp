#include "load/load_listings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "listing/read_error.h"
#include "merge/merged_for_test.h"

namespace {

// A file of the running test's own: tests run side by side, and a listing
// cut short under another test's mapping would end that test with SIGBUS.
std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The pieces of class Bag as mcs writes them: the `n`-th lambda cache
// field, a method that caches its lambda in one, the lambda itself, and a
// method without one.
const std::string kFunc = "class [mscorlib]System.Func`2<int32,int32>";
const std::string kCompilerGenerated =
    "  .custom instance void [mscorlib]System.Runtime.CompilerServices.CompilerGeneratedAttribute::.ctor()"
    " = ( 01 00 00 00 ) \n";

std::string Cache(int n) { return "'<>f__am$cache" + std::to_string(n) + "'"; }

std::string CacheField(int n) {
  return "  .field  private static " + kFunc + " " + Cache(n) + "\n" + kCompilerGenerated;
}

std::string UsingLambda(const std::string& method, int cache, const std::string& lambda) {
  std::string field = kFunc + " Bag::" + Cache(cache);
  return "  .method public hidebysig instance int32 " + method + "(int32 n) cil managed\n  {\n"
         "    // Code size       37 (0x25)\n    .maxstack  8\n"
         "    IL_0000:  ldsfld     " + field + "\n"
         "    IL_0005:  brtrue.s   IL_0018\n"
         "    IL_0007:  ldnull\n"
         "    IL_0008:  ldftn      int32 Bag::" + lambda + "(int32)\n"
         "    IL_000e:  newobj     instance void " + kFunc + "::.ctor(object,\n"
         "                                                                              native int)\n"
         "    IL_0013:  stsfld     " + field + "\n"
         "    IL_0018:  ldsfld     " + field + "\n"
         "    IL_001d:  ldarg.1\n"
         "    IL_001e:  callvirt   instance !1 " + kFunc + "::Invoke(!0)\n"
         "    IL_0023:  ret\n"
         "  } // end of method Bag::" + method + "\n\n";
}

std::string Lambda(const std::string& lambda, const char* op) {
  return "  .method private hidebysig static int32 " + lambda + "(int32 x) cil managed\n  {\n" + kCompilerGenerated +
         "    // Code size       4 (0x4)\n    .maxstack  8\n"
         "    IL_0000:  ldarg.0\n    IL_0001:  ldc.i4.1\n    IL_0002:  " + op + "\n    IL_0003:  ret\n"
         "  } // end of method Bag::" + lambda + "\n\n";
}

std::string Plain(const std::string& method) {
  return "  .method public hidebysig instance int32 " + method + "(int32 n) cil managed\n  {\n"
         "    // Code size       2 (0x2)\n    .maxstack  8\n"
         "    IL_0000:  ldarg.1\n    IL_0001:  ret\n"
         "  } // end of method Bag::" + method + "\n\n";
}

// Methods of class `owner` at least `bytes` long in all, the same in every
// listing.
std::string Padding(const std::string& owner, size_t bytes) {
  std::string body;
  for (int i = 0; i < 4096; ++i) body += "    IL_0000:  nop\n";
  std::string methods;
  for (int i = 0; methods.size() < bytes; ++i) {
    std::string name = "Pad" + std::to_string(i);
    methods += "  .method public hidebysig instance void " + name + "() cil managed\n  {\n"
               "    // Code size       4097 (0x1001)\n    .maxstack  8\n" + body +
               "    IL_1000:  ret\n  } // end of method " + owner + "::" + name + "\n\n";
  }
  return methods;
}

const std::string kHeader = ".assembly extern mscorlib\n{\n  .ver 4:0:0:0\n}\n.module Shop.dll\n\n";
const std::string kEndOfBag = "} // end of class Bag\n\n";

std::string BagListing(const std::string& members, const std::string& padding) {
  return Crlf(kHeader + ".class public auto ansi beforefieldinit Bag\n       extends [mscorlib]System.Object\n{\n" +
              members + padding + kEndOfBag);
}

// A merge of three listings of class Bag read as the command reads them,
// with `padding` shared by all three at the end of the class; the output is
// given without it.
struct BagMerge {
  std::string output, log, rejects;
  int64_t patched, failed;
};

BagMerge MergeBag(const std::string& original, const std::string& mod, const std::string& release,
                  const std::string& padding, bool carryNew) {
  auto [a, b, c] = LoadListings(WriteFile("a.il", BagListing(original, padding)),
                                WriteFile("b.il", BagListing(mod, padding)),
                                WriteFile("c.il", BagListing(release, padding)));
  Report report;
  MergeDocuments(*a, *b, *c, report, {.carryNew = carryNew});
  std::string output = Written(*c);
  std::string written = Crlf(padding);
  size_t at = output.find(written + Crlf(kEndOfBag));
  EXPECT_NE(at, std::string::npos) << "the padding is not written before the end of Bag";
  if (at != std::string::npos) output.erase(at, written.size());
  return {output, report.logFile.contents(), report.rejectFile.contents(), report.patchedCount,
          report.failedCount};
}

}  // namespace

// mcs numbers the lambdas of a class in order, so a lambda the mod adds and
// one the release adds renumber those after them each their own way. A
// clash is found class by class and must not depend on the class's size: Bag
// padded to 2 MiB with methods that all three listings share must be merged
// as the small Bag is.
TEST(LoadListings, CompilerNameClashesAreFoundInALargeClassAsInASmallOne) {
  struct Case {
    const char* what;
    std::string original, mod, release;
    std::string log, carriedLog;
  } cases[] = {
      // The mod's Weigh takes cache0, and Fill's moves on to cache1; the
      // release's Shake takes cache0 as well. Every listing declares cache0
      // alike: only the code storing it tells the two lambdas apart.
      {"the mod's and the release's lambdas take the original's cache",
       CacheField(0) + Plain("Weigh") + UsingLambda("Fill", 0, "'<Fill>m__0'") + Lambda("'<Fill>m__0'", "add"),
       CacheField(0) + CacheField(1) + UsingLambda("Weigh", 0, "'<Weigh>m__0'") +
           UsingLambda("Fill", 1, "'<Fill>m__1'") + Lambda("'<Weigh>m__0'", "mul") + Lambda("'<Fill>m__1'", "add"),
       CacheField(0) + CacheField(1) + Plain("Weigh") + UsingLambda("Shake", 0, "'<Shake>m__0'") +
           UsingLambda("Fill", 1, "'<Fill>m__1'") + Lambda("'<Shake>m__0'", "sub") + Lambda("'<Fill>m__1'", "add"),
       "FAIL: Field Bag.'<>f__am$cache0' has a collision!\r\n"
       "WARN: Field Bag.'<>f__am$cache1' already exists in C!\r\n"
       "FAIL: Method Bag::Weigh uses Field Bag.'<>f__am$cache0', which was not carried!\r\n"
       "WARN: Method Bag::Fill already has the mod's change in C!\r\n"
       "FAIL: Method Bag::'<Weigh>m__0' is used only by Method Bag::Weigh, which was not carried!\r\n"
       "WARN: Method Bag::'<Fill>m__1' already exists in C!\r\n",
       "WARN: Field Bag.'<>f__am$cache1' already exists in C!\r\n"
       "WARN: Method Bag::Fill already has the mod's change in C!\r\n"
       "WARN: Method Bag::'<Fill>m__1' already exists in C!\r\n"
       "WARN: Field Bag.'<>f__am$cache0' is the compiler's name for another thing in C; "
       "carried as '<>f__am$cache0$mod1'!\r\n"},
      // Weigh after Fill: the mod's lambda takes cache1, the name the
      // release gives Fill's once Shake's took cache0.
      {"the mod's lambda takes a cache the original lacks",
       CacheField(0) + UsingLambda("Fill", 0, "'<Fill>m__0'") + Plain("Weigh") + Lambda("'<Fill>m__0'", "add"),
       CacheField(0) + CacheField(1) + UsingLambda("Fill", 0, "'<Fill>m__0'") +
           UsingLambda("Weigh", 1, "'<Weigh>m__1'") + Lambda("'<Fill>m__0'", "add") + Lambda("'<Weigh>m__1'", "mul"),
       CacheField(0) + CacheField(1) + UsingLambda("Shake", 0, "'<Shake>m__0'") +
           UsingLambda("Fill", 1, "'<Fill>m__1'") + Plain("Weigh") + Lambda("'<Shake>m__0'", "sub") +
           Lambda("'<Fill>m__1'", "add"),
       "FAIL: Field Bag.'<>f__am$cache1' has a collision!\r\n"
       "FAIL: Method Bag::Weigh uses Field Bag.'<>f__am$cache1', which was not carried!\r\n"
       "WARN: Method Bag::'<Fill>m__0' was removed in C!\r\n"
       "FAIL: Method Bag::'<Weigh>m__1' couldn't be spliced!\r\n",
       "WARN: Method Bag::'<Fill>m__0' was removed in C!\r\n"
       "WARN: Field Bag.'<>f__am$cache1' is the compiler's name for another thing in C; "
       "carried as '<>f__am$cache1$mod1'!\r\n"},
  };
  const std::string padding = Padding("Bag", size_t{2} << 20);
  for (const Case& test : cases) {
    for (bool carryNew : {false, true}) {
      SCOPED_TRACE(std::string(test.what) + (carryNew ? ", with carry-new" : ", without carry-new"));
      BagMerge small = MergeBag(test.original, test.mod, test.release, "", carryNew);
      EXPECT_EQ(small.log, carryNew ? test.carriedLog : test.log);
      BagMerge padded = MergeBag(test.original, test.mod, test.release, padding, carryNew);
      EXPECT_EQ(padded.log, small.log);
      EXPECT_EQ(padded.output, small.output);
      EXPECT_EQ(padded.rejects, small.rejects);
      EXPECT_EQ(padded.patched, small.patched);
      EXPECT_EQ(padded.failed, small.failed);
    }
  }
}

namespace {

std::string Shop(const std::string& greeting) {
  return ".class public auto ansi beforefieldinit Shop\n       extends [mscorlib]System.Object\n{\n"
         "  .class nested private auto ansi sealed beforefieldinit Till\n         extends [mscorlib]System.Object\n"
         "  {\n    .field  assembly  int32 total\n  } // end of class Till\n\n"
         "  // the shop's greeting\n"
         "  .method public hidebysig static string Greeting() cil managed\n  {\n"
         "    // Code size       6 (0x6)\n    .maxstack  8\n"
         "    IL_0000:  ldstr      \"" + greeting + "\"\n    IL_0005:  ret\n"
         "  } // end of method Shop::Greeting\n\n} // end of class Shop\n\n";
}

std::string Stock(const std::string& fields) {
  return ".class public auto ansi beforefieldinit Stock\n       extends [mscorlib]System.Object\n{\n" + fields +
         "} // end of class Stock\n\n";
}

}  // namespace

// Each listing is read in full, whatever the others hold, and written back
// as its bytes; the mod's, with LF line ends, as its conversion to CR LF.
TEST(LoadListings, EachTreeWritesBackItsListing) {
  const std::string count = "  .field private int32 count\n", price = "  .field private int32 price\n";
  struct Case {
    const char* what;
    std::string a, b, c;
  } cases[] = {
      {"the mod changed every class", Shop("Welcome") + Stock(count), Shop("Welcome back") + Stock(count + price),
       Shop("Welcome") + Stock(count)},
      {"the mod left a class alone", Shop("Welcome") + Stock(count), Shop("Welcome back") + Stock(count),
       Shop("Welcome") + Stock(count + price)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::string a = Crlf(kHeader + test.a), b = kHeader + test.b, c = Crlf(kHeader + test.c);
    auto [original, mod, release] = LoadListings(WriteFile("a.il", a), WriteFile("b.il", b), WriteFile("c.il", c));
    EXPECT_EQ(Written(*original), a);
    EXPECT_EQ(Written(*mod), Crlf(b));
    EXPECT_EQ(Written(*release), c);
    EXPECT_FALSE(original->lfLineEnds);
    EXPECT_TRUE(mod->lfLineEnds);
    EXPECT_FALSE(release->lfLineEnds);
  }
}

namespace {

// A listing that breaks off inside method `name`, which the error names.
std::string BreaksOff(const std::string& name) {
  return Crlf(kHeader + Shop("Welcome") + ".class public Cart\n{\n  .method public static void " + name +
              "() cil managed\n  {\n}\n");
}

}  // namespace

// The listings are read in the order original, mod, release, and the first
// that cannot be read stops the reading with its error: the mod's reading
// is only told once the original is known to be read right.
TEST(LoadListings, ReadsInOrderAndStopsAtTheFirstListingThatCannotBeRead) {
  const std::string fine = Crlf(kHeader + Shop("Welcome"));
  const std::string a = BreaksOff("Fill"), b = BreaksOff("Weigh"), c = BreaksOff("Shake");
  ASSERT_NE(ReadErrorOf(a), ReadErrorOf(b));
  struct Case {
    const char* what;
    std::string a, b, c;
    std::string error;
    size_t listingsSeen;
  } cases[] = {
      {"every listing fine", fine, fine, fine, "(no error)", 3},
      {"the original and the mod broken", a, b, fine, ReadErrorOf(a), 1},
      {"the original broken", a, fine, fine, ReadErrorOf(a), 1},
      {"the mod broken", fine, b, fine, ReadErrorOf(b), 2},
      {"the release broken", fine, fine, c, ReadErrorOf(c), 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::vector<std::string> paths = {WriteFile("a.il", test.a), WriteFile("b.il", test.b), WriteFile("c.il", test.c)};
    std::vector<std::string> seen;
    LoadOptions options;
    options.reading = [&seen](const std::string& path) { seen.push_back(path); };
    std::string error = "(no error)";
    try {
      LoadListings(paths[0], paths[1], paths[2], options);
    } catch (const ReadError& thrown) {
      error = thrown.message;
    }
    EXPECT_EQ(error, test.error);
    EXPECT_EQ(seen, std::vector<std::string>(paths.begin(), paths.begin() + test.listingsSeen));
  }
}
