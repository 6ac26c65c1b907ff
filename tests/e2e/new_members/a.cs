// The mod adds a constant, a field and two methods and calls them from Main;
// the next release changes Start and Show and adds Reset.
using System;

public class Counter
{
    public const int Start = 0;
    private int count;

    public Counter()
    {
        count = Start;
    }

    public void Add()
    {
        count++;
    }

    public string Show()
    {
        return "count " + count;
    }

    public static void Main()
    {
        Counter counter = new Counter();
        counter.Add();
        counter.Add();
        Console.WriteLine(counter.Show());
    }
}
