// The mod fixes Average, which divided by the wrong count; the next release
// ships the very same fix and a new greeting. The log says the release has
// the mod's change already; nothing is rejected.
using System;

public class Stats
{
    public static int Average(int first, int second, int third)
    {
        int sum = first + second + third;
        return sum / 3;
    }

    public static void Main()
    {
        Console.WriteLine("hello");
        Console.WriteLine("average " + Average(2, 4, 6));
    }
}
