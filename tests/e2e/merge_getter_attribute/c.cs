// The mod changes the getter of Path.Steps; the next release only marks that
// getter with an attribute (a ".custom" line in its header). With
// --merge-bodies the getter keeps both (after_graft.sh looks for the
// attribute).
using System;
using System.Runtime.CompilerServices;

public class Path {
    private int steps = 7;

    public int Steps {
        [CompilerGenerated] get { return steps; }
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("steps " + new Path().Steps);
    }
}
