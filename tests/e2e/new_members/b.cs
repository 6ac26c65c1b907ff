// The mod adds a constant, a field and two methods and calls them from Main;
// the next release changes Start and Show and adds Reset.
using System;

public class Counter
{
    public const int Start = 0;
    public const int Step = 5;
    private int count;
    private int bonus;

    public Counter()
    {
        count = Start;
    }

    public void Add()
    {
        count++;
    }

    public void AddMany(int times)
    {
        count += times * Step;
        bonus++;
    }

    public int Bonus()
    {
        return bonus;
    }

    public string Show()
    {
        return "count " + count;
    }

    public static void Main()
    {
        Counter counter = new Counter();
        counter.Add();
        counter.AddMany(2);
        Console.WriteLine(counter.Show());
        Console.WriteLine("bonus " + counter.Bonus());
    }
}
