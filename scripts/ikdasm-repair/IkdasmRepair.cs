// Repairs what ikdasm writes so that Mono's ilasm assembles the listing into
// the program it was disassembled from:
//
//   ikdasm Game.dll | mono IkdasmRepair.exe Game.dll [REFERENCE_DIR...] > game.il
//
// - the `class` and `valuetype` keywords that ikdasm leaves out before the
//   types of other assemblies are put back, also before the type operand of
//   an instruction (`isinst`, `box`, ...): one bare `[mscorlib]System.Decimal`
//   makes Mono's ilasm take Decimal for a class everywhere in the listing;
// - `\?` in a string literal becomes `?`: ikdasm escapes the question mark,
//   and Mono's ilasm would keep the backslash;
// - a member name that Mono's ilasm reserves as a keyword and that ikdasm
//   writes bare (a field or method named `null`) is quoted.
//
// The kind of each type is read from the referenced assemblies' metadata,
// looked up in the assembly's own folder, then in the REFERENCE_DIRs, then in
// Mono's base library. A type that cannot be found is left as it is, and the
// run ends with status 2 after naming it, so that a listing that will not
// assemble never passes for a good one.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text;
using IKVM.Reflection;
using Type = IKVM.Reflection.Type;

static class IkdasmRepair {
    // Directives and clauses whose operand is a class name, where the
    // assembler wants a bare name for a type of another assembly. (The type
    // operands of instructions take the keyword.)
    static readonly HashSet<string> ClassNameWords = new HashSet<string> { "catch", "extends", "implements" };

    // The words that Mono's ilasm reserves and ikdasm writes bare as member
    // names, found by disassembling a field of every keyword's name and
    // assembling the result.
    static readonly HashSet<string> BareKeywords = new HashSet<string> {
        "aggressiveinlining", "beforefieldinit", "blob_object", "byvalstr", "callmostderived", "cil",
        "famandassem", "famorassem", "forwardref", "fromunmanaged", "hidebysig", "idispatch",
        "inheritcheck", "initonly", "internalcall", "ldvirtftn", "linkcheck", "lpstruct", "lptstr",
        "newslot", "noappdomain", "noinlining", "nomachine", "noncasdemand", "noncasinheritance",
        "noncaslinkdemand", "nooptimization", "noprocess", "notserialized", "null", "nullref",
        "objectref", "pinvokeimpl", "prejitdeny", "prejitgrant", "preservesig", "private",
        "privatescope", "public", "readonly", "refany", "reqmin", "reqopt", "reqrefuse", "reqsecobj",
        "rtspecialname", "safearray", "specialname", "static", "streamed_object", "switch", "syschar",
        "tbstr", "throw", "typedref", "unmanagedexp", "userdefined", "valuetype", "vararg",
    };

    static Universe universe = new Universe();
    static List<string> folders = new List<string>();
    static Dictionary<string, Assembly> assemblies = new Dictionary<string, Assembly>(StringComparer.OrdinalIgnoreCase);
    static Dictionary<string, string> keywords = new Dictionary<string, string>();
    static SortedSet<string> unknown = new SortedSet<string>();

    static int Main(string[] args) {
        if (args.Length < 1) {
            Console.Error.WriteLine("usage: ikdasm ASSEMBLY | mono IkdasmRepair.exe ASSEMBLY [REFERENCE_DIR...]");
            return 1;
        }
        folders.Add(Path.GetDirectoryName(Path.GetFullPath(args[0])));
        for (int i = 1; i < args.Length; i++) folders.Add(args[i]);
        string monoLib = Path.GetDirectoryName(typeof(object).Assembly.Location);
        folders.Add(monoLib);
        folders.Add(Path.Combine(monoLib, "Facades"));
        universe.AssemblyResolve += (sender, e) => Load(new AssemblyName(e.Name).Name);

        var input = new StreamReader(Console.OpenStandardInput(), new UTF8Encoding(false));
        var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false), 1 << 16);
        var state = new LineState();
        var line = new StringBuilder();
        // Lines are read with their own line ends, which ikdasm mixes.
        int c;
        while ((c = input.Read()) >= 0) {
            line.Append((char)c);
            if (c != '\n') continue;
            output.Write(Repair(line.ToString(), state));
            line.Clear();
        }
        if (line.Length > 0) output.Write(Repair(line.ToString(), state));
        output.Flush();
        foreach (string name in unknown)
            Console.Error.WriteLine("ikdasm-repair: " + name + " not found among the referenced assemblies; left without a keyword");
        return unknown.Count == 0 ? 0 : 2;
    }

    static Assembly Load(string name) {
        Assembly assembly;
        if (assemblies.TryGetValue(name, out assembly)) return assembly;
        foreach (string folder in folders) {
            foreach (string extension in new[] { ".dll", ".exe" }) {
                string path = Path.Combine(folder, name + extension);
                if (File.Exists(path)) {
                    assembly = universe.LoadFile(path);
                    break;
                }
            }
            if (assembly != null) break;
        }
        assemblies[name] = assembly;
        return assembly;
    }

    // What the lines before tell about the next one.
    class LineState {
        public bool inClassHeader;
        // From `.method` or `.property` to the open brace: where a name
        // before `(` is the member's.
        public bool inMemberHeader;
    }

    static string Repair(string line, LineState state) {
        string trimmed = line.TrimStart();
        if (trimmed.StartsWith(".class ")) state.inClassHeader = true;
        if (trimmed.StartsWith(".method ") || trimmed.StartsWith(".property ")) state.inMemberHeader = true;
        if (trimmed.StartsWith("{")) state.inClassHeader = state.inMemberHeader = false;
        // In these, the last word before any `=` or `at` is the member's name.
        bool namedLast = trimmed.StartsWith(".field ") || trimmed.StartsWith(".event ");

        var result = new StringBuilder(line.Length + 16);
        int parens = 0;
        bool pastName = false;
        for (int i = 0; i < line.Length; i++) {
            char c = line[i];
            if (c == '"') {
                i = CopyStringLiteral(line, i, result);
                continue;
            }
            if (c == '\'') {  // a quoted name: copied as it is
                int end = i + 1;
                while (end < line.Length && line[end] != '\'') end += line[end] == '\\' ? 2 : 1;
                end = Math.Min(end, line.Length - 1);
                result.Append(line, i, end - i + 1);
                i = end;
                continue;
            }
            if (c == '/' && i + 1 < line.Length && line[i + 1] == '/') {  // a comment
                result.Append(line, i, line.Length - i);
                break;
            }
            if (c == '(') parens++;
            if (c == ')') parens--;
            if (c == '=') pastName = true;
            int nameEnd;
            string assembly, type;
            if (c == '[' && ReadReference(line, i, out assembly, out type, out nameEnd)) {
                string keyword = KeywordFor(line, result, i, nameEnd, assembly, type, state.inClassHeader && parens == 0);
                if (keyword != null) result.Append(keyword).Append(' ');
                result.Append(line, i, nameEnd - i);
                i = nameEnd - 1;
                continue;
            }
            if (char.IsLetter(c) || c == '_') {
                int end = WordEnd(line, i);
                string word = line.Substring(i, end - i);
                if (word == "at") pastName = true;
                bool name = (result.Length >= 2 && result[result.Length - 1] == ':' && result[result.Length - 2] == ':') ||
                    (state.inMemberHeader && word != "pinvokeimpl" && ParametersFollow(line, end)) ||
                    (namedLast && !pastName && NameEnds(line, end));
                if (name && BareKeywords.Contains(word)) result.Append('\'').Append(word).Append('\'');
                else result.Append(word);
                i = end - 1;
                continue;
            }
            result.Append(c);
        }
        return result.ToString();
    }

    // Copies the string literal that begins at `start` with `\?` made `?`;
    // answers where it ends.
    static int CopyStringLiteral(string line, int start, StringBuilder result) {
        result.Append('"');
        int i = start + 1;
        for (; i < line.Length && line[i] != '"'; i++) {
            if (line[i] == '\\' && i + 1 < line.Length) {
                if (line[i + 1] != '?') result.Append('\\');
                result.Append(line[++i]);
            } else {
                result.Append(line[i]);
            }
        }
        if (i < line.Length) result.Append('"');
        return Math.Min(i, line.Length - 1);
    }

    static int WordEnd(string line, int start) {
        int end = start;
        while (end < line.Length && (char.IsLetterOrDigit(line[end]) || "_$@?`.".IndexOf(line[end]) >= 0)) end++;
        return end;
    }

    // Whether a parameter list (after any generic parameters) follows `at`.
    static bool ParametersFollow(string line, int at) {
        int i = SkipSpaces(line, at);
        if (i < line.Length && line[i] == '<') {
            for (int depth = 0; i < line.Length; i++) {
                if (line[i] == '<') depth++;
                if (line[i] == '>' && --depth == 0) break;
            }
            i = SkipSpaces(line, i + 1);
        }
        return i < line.Length && line[i] == '(';
    }

    // Whether the line's name ends at `at`: nothing but its value or its
    // data label follows.
    static bool NameEnds(string line, int at) {
        string rest = line.Substring(at).Trim();
        return rest.Length == 0 || rest.StartsWith("=") || rest.StartsWith("at ") || rest.StartsWith("//");
    }

    static int SkipSpaces(string line, int i) {
        while (i < line.Length && (line[i] == ' ' || line[i] == '\t')) i++;
        return i;
    }

    // Reads `[Assembly]Namespace.Name/Nested` at `start`; `end` is just past
    // the name (before any generic arguments).
    static bool ReadReference(string line, int start, out string assembly, out string type, out int end) {
        assembly = type = null;
        end = start;
        int close = line.IndexOf(']', start);
        if (close <= start + 1) return false;
        assembly = line.Substring(start + 1, close - start - 1);
        if (assembly.StartsWith(".module")) return false;
        var name = new StringBuilder();
        int i = close + 1;
        while (i < line.Length) {
            char c = line[i];
            if (c == '\'') {
                int quote = line.IndexOf('\'', i + 1);
                if (quote < 0) return false;
                name.Append(line, i + 1, quote - i - 1);
                i = quote + 1;
            } else if (c == '/') {
                name.Append('+');
                i++;
            } else if (char.IsLetterOrDigit(c) || c == '_' || c == '.' || c == '`' || c == '$' || c == '@' || c == '?' || c == '-') {
                name.Append(c);
                i++;
            } else {
                break;
            }
        }
        if (name.Length == 0) return false;
        type = name.ToString();
        end = i;
        return true;
    }

    // The keyword to put before the reference, or null where none belongs.
    static string KeywordFor(string line, StringBuilder before, int start, int end, string assembly, string type, bool classHeaderTypeSpec) {
        string previous = PreviousWord(before);
        if (previous == "class" || previous == "valuetype") return null;
        bool generic = end < line.Length && line[end] == '<';
        if (!generic) {
            // The owner of a member, and places that take a type token: bare.
            if (end + 1 < line.Length && line[end] == ':' && line[end + 1] == ':') return null;
            if (classHeaderTypeSpec || ClassNameWords.Contains(previous)) return null;
            if (previous.EndsWith("modreq(") || previous.EndsWith("modopt(") || previous.EndsWith("{")) return null;
            if (line.TrimStart().StartsWith(".event ")) return null;
        }
        string key = assembly + "]" + type;
        string keyword;
        if (keywords.TryGetValue(key, out keyword)) return keyword;
        Assembly owner = Load(assembly);
        Type found = owner == null ? null : owner.GetType(type);
        if (found == null) {
            unknown.Add("[" + assembly + "]" + type.Replace('+', '/'));
            keyword = null;
        } else {
            keyword = found.IsValueType ? "valuetype" : "class";
        }
        keywords[key] = keyword;
        return keyword;
    }

    // The word before the reference, with any opening parenthesis, brace or
    // comma that ends it (`modreq(`, `{`).
    static string PreviousWord(StringBuilder before) {
        int end = before.Length;
        while (end > 0 && char.IsWhiteSpace(before[end - 1])) end--;
        int start = end;
        while (start > 0 && !char.IsWhiteSpace(before[start - 1])) start--;
        return before.ToString(start, end - start);
    }
}
