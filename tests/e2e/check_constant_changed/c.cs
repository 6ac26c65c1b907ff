// The compiler copies a constant's value into the code that uses it. The mod
// adds a banner built from Script.VERSION and a test of the debugger's
// refresh actions; the release bumps the version and inserts an action
// before Refresh, which shifts the values after it. The carried code still
// holds the old values, and the check names each.
using System;

public enum DebuggerAction { Run, Step, StepOut, Refresh, HardRefresh }

public static class Script {
    public const string VERSION = "1.8.0.0";
}

public class Program {
    public static void Main() {
        Console.WriteLine("game");
    }
}
